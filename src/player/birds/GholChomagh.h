#pragma once

#include "player/birds/MagazineTookan.h"

namespace torvane {

/// The heavy: a shotgun whose cloud of pellets does most up close.
class GholChomagh : public MagazineTookan {
public:
    static GholChomagh* create() { return make<GholChomagh>(); }
    void init();

private:
    void createBullet() override;
    void onReloadStarted() override;
};

} // namespace torvane
