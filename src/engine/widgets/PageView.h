#pragma once

#include "engine/widgets/Widget.h"

#include <functional>
#include <optional>
#include <vector>

namespace torvane {

/// Every run of `scrolling` notices is closed by exactly one `settled`.
enum class Paging { scrolling, settled };

/// A row of pages, each as wide as the view, that is swiped sideways, bounces at its ends and comes to rest on a page.
/// It does not clip.
class PageView : public Widget {
public:
    using PagingHandler = std::function<void(Paging)>;

    static PageView* create(Size size);
    void init(Size size);

    /// Gives the page the view's size, and puts it after the others.
    void addPage(Node* page);
    void removeAllPages();
    int getPageCount() const { return static_cast<int>(pages.size()); }
    /// Null when there is no such page.
    Node* getPage(int index) const;
    /// The page it rests on or last rested on; -1 while there are none.
    int getCurrentPageIndex() const { return pages.empty() ? -1 : currentPage; }
    /// The parent of the pages. At rest on page i its x is -i page widths.
    Node* getInnerContainer() const { return inner; }

    /// Both ignore a page that does not exist. A jump sends no notice.
    void jumpToPage(int index);
    void scrollToPage(int index);
    /// Of the glide to a page: 0.5 s unless set.
    void setScrollDuration(float seconds) { scrollDuration = seconds; }

    void setPagingHandler(PagingHandler handler) { pagingHandler = std::move(handler); }

    void onEnter() override;
    void update(float dt) override;

private:
    struct Glide {
        float fromX;
        int page;
        float duration;
        float elapsed = 0;
    };

    void handlePress(Press press, const Touch& touch) override;
    bool answersPresses() const override { return true; }
    void drag(const Touch& touch);
    void letGo();
    void glideTo(int page);
    void restOn(int page);
    float restingX(int page) const;
    void notify(Paging paging);

    Ref<Node> inner;
    std::vector<Ref<Node>> pages;
    PagingHandler pagingHandler;
    int currentPage = 0;
    float scrollDuration = 0.5f;
    /// The inner container's x when the finger that holds it came down.
    std::optional<float> grabbedAtX;
    std::optional<Glide> glide;
    /// From the start of a drag or a glide until it has settled.
    bool unsettled = false;
};

} // namespace torvane
