// What the banner answers to a zoom key or a step of the zoom list.
#pragma once

#include <QString>

#include "rules/commands.h"

namespace game {

// " Zoom 150 %" for the step the game is now at; a zoom in that could go no further says
// " Largest Zoom For This Screen" (" Largest Zoom" at the largest step of all), a zoom out
// " Smallest Zoom".
QString zoomAnswer(rules::Command command, int before, int after);

}  // namespace game
