#pragma once
// The interrogation round: two questions about the night's mini-game and the
// evidence, two answers each. A right answer moves the marker right and makes
// the accused smile, a wrong one the reverse; two seconds after the second
// answer the level is won exactly when both were right.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "game/investigation/Questions.h"
#include "game/investigation/RoundAskAnswers.h"

namespace mv {
class GameObject;
}

namespace moonvale {

class RoundAskUI;

class RoundAsk : public mv::Component {
public:
    ManagerQuestion managerQuestion;
    mv::Ref<RoundAskUI> askUI;
    mv::Ref<mv::GameObject> Tut;
    ItemData itemData;
    std::vector<std::string> listPicture;
    int currentLevel = 0;
    std::vector<moonvale::Questions> Questions;
    std::vector<std::string> ListQuestions;
    int id = 0;
    Role role1 = Role::Hunter;
    int IDQuestion = 0;
    bool RoleAnswer1 = false, RoleAnswer2 = false;
    int RandomQuestion = 0;
    int count = 0;
    // Whether the prepared question answers with the two picture buttons.
    bool pictureButtons = false;

    void Start() override;
    void Update() override;

    void SetQuestion(Role Role);
    bool CheckQuestion(Role Role, const std::string& Question, int& ID) const;
    void SetAnswer(Role role, int ID);
    void StartRoundAsk();
    void AskUI_ShowObject(bool shown);
    void ClearQuestion();
    std::string SetTrueItem();
    std::string SetWrongItem(const std::string& trueItem);
    std::string SetTruePicture();
    std::string SetWrongPicture();
    // An answer (1 or 2) from its text or picture button.
    void Answer(int which);

    int CorrectAnswer() const { return RoleAnswer1 ? 1 : RoleAnswer2 ? 2 : 0; }

private:
    void FillQuestionList();
    void ShowPreparedControls();
    AnswerFacts Facts() const;
    void ApplyPicture(int slot, AnswerPicture what, bool button, const std::string& trueItem);
    mv::Routine Wait();
    mv::Routine WaitQuestion(Role role);
    bool started_ = false;
    bool waiting_ = false;
};

}  // namespace moonvale
