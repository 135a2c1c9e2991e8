#pragma once

#include "engine/widgets/Widget.h"

#include <functional>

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
    int getPageCount() const;
    /// Null when there is no such page.
    Node* getPage(int index) const;
    /// The page it rests on or last rested on; -1 while there are none.
    int getCurrentPageIndex() const;
    /// The parent of the pages. At rest on page i its x is -i page widths.
    Node* getInnerContainer() const;

    /// Both ignore a page that does not exist. A jump sends no notice.
    void jumpToPage(int index);
    void scrollToPage(int index);
    /// Of the glide to a page: 0.5 s unless set.
    void setScrollDuration(float seconds) { scrollDuration = seconds; }

    void setPagingHandler(PagingHandler handler) { pagingHandler = std::move(handler); }
};

} // namespace torvane
