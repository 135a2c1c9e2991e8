#include "engine/widgets/PageView.h"

#include <algorithm>

namespace torvane {

namespace {

/// A finger that wanders less than this is tapping.
constexpr float dragThreshold = 10;
/// The share of a page that a swipe must uncover to turn to it.
constexpr float turnShare = 0.06f;
/// The share of a drag that moves the pages once they are past an end.
constexpr float giveBeyondEnd = 0.4f;

} // namespace

PageView* PageView::create(Size size) {
    return make<PageView>(size);
}

void PageView::init(Size size) {
    setAnchorPoint(0, 0);
    setContentSize(size);
    setTouchEnabled(true);
    inner = addChild(Widget::create());
    scheduleUpdate();
}

void PageView::addPage(Node* page) {
    page->setAnchorPoint(0, 0);
    page->setContentSize(getContentSize());
    page->setPosition(-restingX(getPageCount()), 0);
    pages.emplace_back(inner->addChild(page));
}

void PageView::removeAllPages() {
    pages.clear();
    inner->removeAllChildren();
    restOn(0);
}

Node* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? pages[index].get() : nullptr;
}

void PageView::jumpToPage(int index) {
    if (getPage(index))
        restOn(index);
}

void PageView::scrollToPage(int index) {
    if (getPage(index))
        glideTo(index);
}

void PageView::onEnter() {
    scheduleUpdate(); // A removal with cleanup has ended it.
    if (grabbedAtX)
        letGo();
}

void PageView::update(float dt) {
    if (grabbedAtX && !isTouchEnabled())
        letGo();
    if (!glide)
        return;
    glide->elapsed += dt;
    if (glide->elapsed < glide->duration) {
        const float wayLeft = std::pow(1 - glide->elapsed / glide->duration, 4.0f);
        inner->setPositionX(mix(restingX(glide->page), glide->fromX, wayLeft));
        notify(Paging::scrolling);
    } else {
        unsettled = false;
        restOn(glide->page);
        notify(Paging::settled);
    }
}

void PageView::handlePress(Press press, const Touch& touch) {
    if (press == Press::began && !pages.empty()) {
        grabbedAtX = inner->getPositionX();
        glide.reset();
    } else if (grabbedAtX && press == Press::moved) {
        drag(touch);
    } else if (grabbedAtX) {
        unsettled = unsettled || press == Press::cancelled;
        letGo();
    }
    Widget::handlePress(press, touch);
}

void PageView::drag(const Touch& touch) {
    const float distance = dragSince(touch.startLocation, touch).x;
    if (!unsettled && std::abs(distance) < dragThreshold)
        return;
    unsettled = true;
    const float wanted = *grabbedAtX + distance;
    inner->setPositionX(mix(std::clamp(wanted, restingX(getPageCount() - 1), 0.0f), wanted, giveBeyondEnd));
    notify(Paging::scrolling);
}

void PageView::letGo() {
    const float x = inner->getPositionX();
    // After a mere tap on moving pages they carry on the way they were going.
    const float from = std::abs(x - *grabbedAtX) < dragThreshold ? restingX(currentPage) : *grabbedAtX;
    grabbedAtX.reset();
    if (!unsettled)
        return;
    const float place = x / restingX(1);
    const float page = x < from ? std::ceil(place - turnShare) : std::floor(place + turnShare);
    glideTo(std::clamp(static_cast<int>(page), 0, getPageCount() - 1));
}

void PageView::glideTo(int page) {
    const float x = inner->getPositionX();
    glide = Glide{x, page, x == restingX(page) ? 0 : scrollDuration};
    grabbedAtX.reset();
    unsettled = true;
}

void PageView::restOn(int page) {
    currentPage = page;
    inner->setPositionX(restingX(page));
    grabbedAtX.reset();
    glide.reset();
    // Whoever heard of the scrolling that this cuts short is still waiting for its end.
    if (unsettled)
        glideTo(page);
}

float PageView::restingX(int page) const {
    return static_cast<float>(-page) * getContentSize().width;
}

void PageView::notify(Paging paging) {
    if (const PagingHandler handler = pagingHandler)
        handler(paging);
}

} // namespace torvane
