#pragma once
// A horizontally paged scroll view. The element is the viewport; its content
// (created on Awake unless set) holds one page per active child, each as wide
// as the viewport. Dragging moves the content; releasing snaps to the nearest
// page (or the next one after a quick flick). Code can move it with GoToPage.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Event.h"

namespace mv {

class PagedScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    float snapTime = 0.2f;           // seconds to settle on a page (unscaled time)
    float flickSpeed = 1500.f;       // canvas units per second that turn a page
    Event<int> onPageChanged;      // the new page index

    void Awake() override;
    void Update() override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

    int pageCount() const;
    int currentPage() const { return page_; }
    void GoToPage(int page, bool animate = true);
    bool isMoving() const { return dragging_ || settling_; }
    // Lays the pages out side by side (done every frame and on drag).
    void LayoutPages();

private:
    float pageWidth() const;
    void SetPage(int page);
    float contentX() const;
    void SetContentX(float x);

    int page_ = 0;
    bool dragging_ = false, settling_ = false;
    float dragStartX_ = 0.f, velocity_ = 0.f, settleFrom_ = 0.f, settleT_ = 0.f;
};

}  // namespace mv
