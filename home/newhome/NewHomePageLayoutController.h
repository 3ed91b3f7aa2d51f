#pragma once
#include "home/page/LayoutController.h"

// The page list of the newer home page: the classic home page's pooled
// layout, whose group show plays without the rocket.
class NewHomePageLayoutController : public LayoutController {
public:
    void ProcessGroupAnimation() override;
};
