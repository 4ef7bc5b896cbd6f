#pragma once

#include "screens/topic_screen.h"

namespace screens {

// A topic screen whose pictures and information boxes are still to come:
// its frame, status line and title.
class PlainTopicScreen : public TopicScreen {
 public:
  PlainTopicScreen(tour::Tour& tour, ui::Host& host, Topic topic) : TopicScreen(tour, host, topic) {
    AddReturnStatus();
    AddTitle();
  }
};

}  // namespace screens
