/*
 * Keeps the active children side by side and moves the content so that page k rests at x = -k *
 * pageWidth(). A drag records where the content started and follows the pointer from there; its
 * end picks a page for GoToPage, which stores the index and starts a settle. Update then eases the
 * content to that page over snapTime, unless a new drag cancels the settle.
 */
#include "engine/ui/PagedScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace mv {

void PagedScrollView::Awake() {
    RectTransform::Of(gameObject());
    if (content) return;
    GameObject* go = GameObject::Create("Content");
    go->transform().SetParent(&transform(), false);
    content = go->AddComponent<RectTransform>();
}

int PagedScrollView::pageCount() const {
    int n = 0;
    if (RectTransform* c = content.get())
        for (Transform* t : c->transform().children()) n += t->gameObject()->activeSelf() ? 1 : 0;
    return n;
}

float PagedScrollView::pageWidth() const { return std::max(1.f, RectTransform::Of(gameObject())->size().x); }
float PagedScrollView::contentX() const { return content ? content->anchoredPosition.x : 0.f; }
void PagedScrollView::SetContentX(float x) {
    if (content) content->anchoredPosition.x = x;
}

void PagedScrollView::LayoutPages() {
    RectTransform* c = content.get();
    if (!c) return;
    float w = pageWidth();
    c->anchorMin = {0.f, 0.f};
    c->anchorMax = {0.f, 1.f};
    c->pivot = {0.f, 0.5f};
    c->sizeDelta = {w * static_cast<float>(pageCount()), 0.f};
    int i = 0;
    for (Transform* t : c->transform().children()) {
        // Inactive children take no slot, matching pageCount(), so the content width fits the
        // pages.
        if (!t->gameObject()->activeSelf()) continue;
        RectTransform* p = RectTransform::Of(t->gameObject());
        p->anchorMin = {0.f, 0.f};
        p->anchorMax = {0.f, 1.f};
        p->pivot = {0.f, 0.5f};
        p->sizeDelta = {w, 0.f};
        p->anchoredPosition = {w * static_cast<float>(i++), 0.f};
    }
}

void PagedScrollView::Update() {
    LayoutPages();
    if (!settling_) return;
    settleT_ += Time::unscaledDeltaTime();
    float t = std::min(1.f, settleT_ / std::max(1e-4f, snapTime));
    float ease = 1.f - (1.f - t) * (1.f - t) * (1.f - t);  // ease out cubic
    // Recomputed each frame, so a viewport resized mid-settle still ends on the page.
    float target = -pageWidth() * static_cast<float>(page_);
    SetContentX(settleFrom_ + (target - settleFrom_) * ease);
    if (t >= 1.f) settling_ = false;
}

void PagedScrollView::OnBeginDrag(const PointerEventData&) {
    LayoutPages();
    dragging_ = true;
    settling_ = false;
    dragStartX_ = contentX();
    velocity_ = 0.f;
}

void PagedScrollView::OnDrag(const PointerEventData& e) {
    float maxX = 0.f, minX = -pageWidth() * static_cast<float>(std::max(0, pageCount() - 1));
    float x = dragStartX_ + (e.position.x - e.pressPosition.x);
    // Past either end the content follows at a third of the finger's pace.
    if (x > maxX) x = maxX + (x - maxX) / 3.f;
    // With three pages 1000 wide, minX is -2000 and x = -2300 becomes -2100.
    if (x < minX) x = minX + (x - minX) / 3.f;
    SetContentX(x);
    float dt = std::max(1e-4f, Time::unscaledDeltaTime());
    velocity_ = e.delta.x / dt;
}

void PagedScrollView::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    float w = pageWidth();
    int nearest = static_cast<int>(std::lround(-contentX() / w));
    int startPage = static_cast<int>(std::lround(-dragStartX_ / w));
    // A flick counts only when rounding gives the starting page: from page 0, a drag of 300 left
    // rounds to 0 at width 1000, and a fast leftward velocity makes it 1. GoToPage clamps a step
    // past either end.
    if (nearest == startPage && std::abs(velocity_) > flickSpeed) nearest += velocity_ < 0 ? 1 : -1;
    GoToPage(nearest, true);
}

void PagedScrollView::GoToPage(int page, bool animate) {
    int n = pageCount();
    SetPage(std::clamp(page, 0, std::max(0, n - 1)));
    LayoutPages();
    // An animated call during a settle continues from the content's present position without a
    // jump.
    settleFrom_ = contentX();
    settleT_ = 0.f;
    settling_ = animate;
    if (!animate) SetContentX(-pageWidth() * static_cast<float>(page_));
}

void PagedScrollView::SetPage(int page) {
    // Snapping back to the same page does not notify listeners.
    if (page == page_) return;
    page_ = page;
    onPageChanged.Invoke(page_);
}

}  // namespace mv
