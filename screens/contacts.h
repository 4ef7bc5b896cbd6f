#pragma once

#include "screens/topic_screen.h"

namespace screens {

// "Getting contacts into Orvel": the contact window and three detail views.
class Form6 : public TopicScreen {
 public:
  Form6(tour::Tour& tour, ui::Host& host);

  ui::Panel& GetContactsPanel;
  // The picture panel in layout order: the first lies on top.
  ui::Label& Label4;
  ui::Label& ContactPopupLabel;
  ui::Shape& ContactPopupShape;
  ui::Shape& ContactPopupLabelShadow;
  ui::Label& SynchCaption;
  ui::Shape& SynchCaptionBox;
  ui::Label& LayoutLabel;
  ui::Shape& LayoutBox;
  ui::Label& ReturnStatus;
  ui::Label& ImportTextLabel;
  ui::Shape& ImportTextBox;
  ui::Label& SynchLabel;
  ui::Shape& SynchBox;
  ui::Label& ImportLabel;
  ui::Shape& ImportBox;
  ui::Shape& ImportLabelShadow;
  ui::Shape& LayoutLabelShadow;
  ui::Shape& SynchLabelShadow;
  ui::Shape& ImportTextLabelShadow;
  ui::Shape& SynchCaptionShadow;
  ui::Image& ContactMenuPopup;
  ui::Image& GetContactsImage;
  ui::Image& ImportPopupMenu;
  ui::Image& SynchMenuPopup;

  void EntrySet() override;
  void ShowDetailSet(const std::string& detailValue) override;
  void HideOverviewSet() override;
  void ShowContactsOverview();
};

}  // namespace screens
