#pragma once

#include <functional>

#include "screens/topic_screen.h"

namespace screens {

// Puts a topic screen of its own, never shown, into each of its views in
// turn and hands it over: first the overview as the overview routine leaves
// it, then each detail view as the screen's steps of the detail switch leave
// it (with `detail` naming it). For whatever needs to know what a view
// shows where: review sheets of the pictures, checks of the real program.
void VisitViews(Topic topic, const std::function<void(const TopicScreen& screen, const DetailView* detail)>& visit);

}  // namespace screens
