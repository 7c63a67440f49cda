/*
 * Interface of the interrogation screen, built on UICanvas. Callers push in the content: question
 * and answer texts, sprites for the pictures and picture buttons, and the actions to run on a
 * click. The widgets are public references and this header declares no question data, so the
 * rounds themselves have to be driven from outside the class.
 */
#pragma once
// The interrogation screen: a question, two answers (texts with small
// pictures, or two picture buttons), the result bar and its marker.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/ui/UICanvas.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace mv {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace mv

namespace moonvale {

class RoundAskUI : public UICanvas {
public:
    static constexpr float kMarkerStep = 130.f;

    mv::Ref<mv::Text> QuestionTMP, Answer1TMP, Answer2TMP;
    mv::Ref<mv::GameObject> Questions, Answer;
    mv::Ref<mv::Button> Answer1Btn, Answer2Btn, Image1Btn, Image2Btn;
    mv::Ref<mv::Image> imageAnswer1, imageAnswer2;
    mv::Ref<mv::Image> imageButton1, imageButton2;  // the pictures on the picture buttons
    mv::Ref<mv::GameObject> ShowResult;
    mv::Ref<mv::RectTransform> Result;
    mv::Ref<mv::GameObject> CorrectText, WrongText;
    // Each listener receives one bool with the event.
    mv::Event<bool> ShowObject;

    void Awake() override;
    void Show(bool _isShown, bool isHideMain) override;

    void SetQuestionActive(bool active);
    void SetAnswerActive(bool active);
    void SetAnswerImageActive(bool active);
    void SetTextQuestion(const std::string& text);
    void SetTextAnswer1(const std::string& text);
    void SetTextAnswer2(const std::string& text);
    void SetImage1Active(bool active, const std::shared_ptr<mv::Sprite>& sprite);
    void SetImage2Active(bool active, const std::shared_ptr<mv::Sprite>& sprite);
    // Takes only a sprite, while SetImage1Active also takes an active flag; callers must use the
    // name exactly as spelled.
    void SetAnswerImage1ctive(const std::shared_ptr<mv::Sprite>& sprite);
    void SetAnswerImage2Active(const std::shared_ptr<mv::Sprite>& sprite);
    // The action is taken by value, so the caller's std::function may go out of scope, but
    // anything it captures by reference must still exist when it runs.
    void ClickAnswer1(std::function<void()> action);
    void ClickAnswer2(std::function<void()> action);
    void Correct();
    void InCorrect();
    void DisableButton();
    void EnableButton();

private:
    void MoveMarker(float dx);
};

}  // namespace moonvale
