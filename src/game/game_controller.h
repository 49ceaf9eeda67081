#pragma once

// Makes the game scene's controller, `gloamvalehomescript`, without its includer seeing the house
// and its units: a change to one area then rebuilds only that area and the controller.
#include <memory>

#include "platform/script.h"

namespace gloamvale {

std::unique_ptr<gv::Script> makeGameController();

}  // namespace gloamvale
