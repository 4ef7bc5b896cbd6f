/*
 * Builds the welcome window. It is a captioned form of fixed client size holding a Close button, a
 * Next > button, a panel of five text labels drawn over the panel's colour, and an illustration at
 * the left. The buttons are added before the panel, so where the panel lies beneath them they stay
 * on top.
 */
#include "screens/cover.h"

#include "screens/common.h"

namespace screens {

namespace {

ui::Form::Layout CoverLayout() {
  ui::Form::Layout layout;
  layout.caption = WindowCaption;
  layout.clientSize = {7065, 4290};
  layout.clientOrigin = {2895, 2325};
  // Its buttons keep the keys: Esc pressed here must not end the tour.
  layout.keyPreview = false;
  return layout;
}

}  // namespace

// SSPanel1 starts at x 2205 and is 7200 wide, so it reaches 9405, past the client width of 7065.
// Image1 ends at -30 + 2175 = 2145, which leaves a 60-twip gap before the panel.
Cover::Cover(ui::Host& host)
    : ui::Form(host, "Cover", CoverLayout()),
      Command1(Add<ui::Button>("Command1", ui::Rect{4680, 3735, 990, 360}, true, "Close")),
      Command11(Add<ui::Button>("Command11", ui::Rect{5805, 3735, 990, 360}, true, "Next >")),
      SSPanel1(Add<ui::Panel>("SSPanel1", ui::Rect{2205, -15, 7200, 5925}, true)),
      Label5(SSPanel1.Add<ui::Label>("Label5", ui::Rect{250, 2790, 4170, 270}, true, "Click Next to begin the Wandrel",
                                     PanelText(ui::fonts::SmallBold))),
      Label4(SSPanel1.Add<ui::Label>(
          "Label4", ui::Rect{250, 1710, 4320, 945}, true,
          "Once you've begun the tour, click the topics that describe the basic features of Orvel you want to "
          "know about. Pictures of the menus and windows provide visual cues to help you find these features in "
          "Orvel when you use it.",
          PanelText(ui::fonts::Small))),
      Label3(SSPanel1.Add<ui::Label>("Label3", ui::Rect{250, 1455, 5295, 345}, true, "How to take the tour",
                                     PanelText(ui::fonts::SmallBold))),
      Label2(SSPanel1.Add<ui::Label>("Label2", ui::Rect{250, 660, 4275, 615}, true,
                                     "This brief tour will give you an overview of the main features of Orvel and "
                                     "tell you how to locate the features when you are ready to use them.",
                                     PanelText(ui::fonts::Small))),
      Label1(SSPanel1.Add<ui::Label>("Label1", ui::Rect{250, 270, 3735, 420}, true, "Welcome to Orvel 3.0 for Windows",
                                     PanelText(ui::fonts::LargeBold))),
      Image1(Add<ui::Image>("Image1", ui::Rect{-30, 180, 2175, 4170}, true, "WelcomeIllustration")) {
  // Tab goes from Next > to Close, even though Close is added first.
  SetTabOrder({&Command11, &Command1});
}

}  // namespace screens
