// The scenes of the tour: Orvel's contact window with one menu or another
// open, and the dialogs and windows that its commands lead to. One sample
// contact runs through all of them.

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "pictures.h"
#include "widgets.h"

namespace pictures {

namespace {

namespace sample {
constexpr const char* kCompany = "Blue Heron Marine";
constexpr const char* kContact = "Dana Whitlock";
constexpr const char* kSalutation = "Dana";
constexpr const char* kTitle = "Chief Buyer";
constexpr const char* kStreet = "418 Harbor View Road";
constexpr const char* kCity = "Port Ellison";
constexpr const char* kState = "WA";
constexpr const char* kZip = "98277";
constexpr const char* kPhone = "(360) 555-0147";
constexpr const char* kFax = "(360) 555-0148";
constexpr const char* kUser = "Chris Tallivan";
constexpr const char* kUserTitle = "Sales Manager";
constexpr const char* kDate = "March 14, 1997";
constexpr std::chrono::year_month_day kDay{std::chrono::year(1997) / std::chrono::March / 14};
}  // namespace sample

using Item = Ui::MenuItem;

// By the weekday's number from Sunday, as the calendar numbers them.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// The menu bar spaces its titles so that the Contact menu opens just left of
// the box below its scheduling commands: the box then covers its commands
// from their first letter on.
const std::vector<std::string> kMainMenus = {"&File",  "&Edit",    "&View",   "&Lookup", "&Contact",
                                             "&Write", "&Reports", "W&indow", "&Help"};
enum MainMenu {
  FileMenu,
  EditMenu,
  ViewMenu,
  LookupMenu,
  ContactMenu,
  WriteMenu,
  ReportsMenuTitle,
  WindowMenu,
  HelpMenuTitle
};

// The rows of each menu are laid out so that the edges of the boxes over it
// run along separators or between rows: a menu item is 17 pixels high and a
// separator 9. Where a box hides a menu's entries from their first letter,
// some of them carry a shortcut or a submenu's arrow beside the box, so that
// what is left of the menu still reads as one.
const std::vector<Item> kFileItems = {
    {"&New...", "", false},
    {"&Open...", "Ctrl+O", false},
    {"&Close", "", false},
    {"Save Copy &As...", "", false},
    {"", "", false},
    {"&Data Exchange", "", true},
    {"S&ynchronize...", "", false},
    {"", "", false},
    {"&Print...", "Ctrl+P", false},
    {"Print Set&up...", "", false},
    {"", "", false},
    {"E&xit", "", false},
};
enum { kFileDataExchange = 5, kFileSynchronize = 6, kFilePrint = 8 };

const std::vector<Item> kViewItems = {
    {"C&alendar", "F5", false},
    {"&Task List", "F7", false},
    {"&Groups", "", false},
    {"&E-mail", "", false},
    {"&Layouts", "", true},
    {"", "", false},
    {"&Contact List", "", false},
    {"&Notes/History", "", false},
    {"Saved Loo&kups", "", true},
    {"", "", false},
    {"T&oolbar", "", false},
    {"&Status Bar", "", false, false, true},
    {"Ta&bs", "", false, false, true},
};
enum { kViewCalendar = 0, kViewGroups = 2, kViewEmail = 3 };

const std::vector<Item> kLookupItems = {
    {"&All Contacts", "", false},
    {"", "", false},
    {"&Company...", "", false},
    {"&First Name...", "", false},
    {"&Last Name...", "", false},
    {"&Phone...", "", false},
    {"&State...", "", false},
    {"&ZIP Code...", "", false},
    {"&ID/Status...", "", false},
    {"&Other Fields...", "", false},
    {"", "", false},
    {"&Keyword...", "", false},
    {"Annual &Events...", "", false},
};
enum { kLookupCompany = 2 };

const std::vector<Item> kContactItems = {
    {"&New Contact", "Ins", false},
    {"D&uplicate Contact", "", false},
    {"&Delete Contact", "Ctrl+Del", false},
    {"", "", false},
    {"&Record History...", "Ctrl+H", false},
    {"Schedule &Call...", "Ctrl+L", false},
    {"Schedule &Meeting...", "Ctrl+M", false},
    {"Schedule &To-do...", "Ctrl+T", false},
    {"", "", false},
    {"C&lear Activity...", "", false},
    {"&Alarms...", "", false},
    {"Activity T&imer", "", true},
    {"Attach &File...", "", false},
};
enum { kContactNew = 0, kContactMeeting = 6 };

const std::vector<Item> kWriteItems = {
    {"&Letter", "", false},
    {"&Memo", "", false},
    {"&Fax Cover Sheet", "", false},
    {"", "", false},
    {"&Envelope...", "", false},
    {"Mailing &Labels...", "", false},
    {"", "", false},
    {"Edit Document &Template...", "", false},
    {"", "", false},
    {"Mail Me&rge", "", true},
    {"&Spelling...", "F7", false},
    {"T&hesaurus...", "Shift+F7", false},
    {"&Word Count...", "", false},
};

const std::vector<Item> kReportsItems = {
    {"&Contact Report", "", false},
    {"&Address Book...", "", false},
    {"Ca&lendar Report", "Ctrl+F5", false},
    {"&History Summary", "", false},
    {"", "", false},
    {"&Phone List", "Ctrl+F6", false},
    {"&Task List", "Ctrl+F7", false},
    {"Call L&og", "Ctrl+F8", false},
    {"", "", false},
    {"&Other Reports", "", true},
    {"", "", false},
    {"&Edit Report Template...", "", false},
    {"&Define Filters...", "", false},
};

const std::vector<Item> kHelpItems = {
    {"&Help Topics", "F1", false},
    {"&Using Help", "", false},
    {"", "", false},
    {"&Wandrel: A Guided Tour of Orvel", "", false},
    {"", "", false},
    {"Technical &Support", "", true},
    {"&Register Orvel", "", true},
    {"", "", false},
    {"&Keyboard Shortcuts", "", false},
    {"&About Orvel...", "", false},
};

std::unique_ptr<Canvas> NewCanvas(int w, int h, Colour ground = LightGrey) {
  return std::make_unique<Canvas>(w, h, ground);
}

struct Scene {
  std::vector<Ui::MenuTitle> titles;
  int menuTop = 0;
};

// Where the contact window's right-hand labels and fields start.
constexpr int kRightLabels = 196;
constexpr int kRightFields = 264;

void StatusBar(Ui& ui, Box b, const std::vector<std::pair<std::string, int>>& panes) {
  ui.c.Fill(b.x, b.y, b.w, b.h, LightGrey);
  int x = b.x + 2;
  for (std::size_t i = 0; i < panes.size(); ++i) {
    const int w = (i + 1 == panes.size()) ? b.Right() - 2 - x : panes[i].second;
    ui.Thin({x, b.y + 2, w, b.h - 3}, false, LightGrey);
    ui.c.Clip(x + 1, b.y + 2, std::max(1, w - 2), b.h - 3);
    ui.c.Text(ui.f.Sans(), x + 4, b.y + 3, panes[i].first, Black);
    ui.c.Unclip();
    x += w + 3;
  }
}

// A gap of 6 pixels between groups of buttons.
constexpr std::optional<Ui::Glyph> Gap;

void Toolbar(Ui& ui, Box b, const std::vector<std::optional<Ui::Glyph>>& glyphs) {
  ui.c.HLine(b.x, b.Right() - 1, b.y, MidGrey);
  ui.c.HLine(b.x, b.Right() - 1, b.y + 1, White);
  int x = b.x + 4;
  for (const auto& glyph : glyphs) {
    if (!glyph) {
      x += 6;
      continue;
    }
    ui.ToolButton({x, b.y + 3, 23, 22}, *glyph);
    x += 23;
  }
}

// Orvel's contact window with the sample record, no menu open; returns the
// menu titles' places so that a menu can be opened under one of them. The
// name and address run down the left; the telephone numbers and the
// contact's status stand on the right in sections divided by etched lines.
Scene ContactWindow(Ui& ui, int openMenu) {
  Canvas& c = ui.c;
  const Font& sans = ui.f.Sans();
  const Box client = ui.Window({0, 0, c.Width(), c.Height()}, "Orvel - Contacts");
  Scene s;
  s.titles = ui.MenuBar({client.x, client.y, client.w, 18}, kMainMenus, openMenu);
  s.menuTop = client.y + 18;
  c.HLine(client.x, client.Right() - 1, s.menuTop, MidGrey);
  c.HLine(client.x, client.Right() - 1, s.menuTop + 1, White);

  struct Field {
    int y;
    const char* label;
    std::string value;
    int width;
  };
  // Texts that run long stand in the first four rows: lower down, the
  // boxes of other topics reach into the left panel.
  const int leftField = client.x + 60, leftWidth = 118;
  const std::vector<Field> left = {{43, "Company", sample::kCompany, leftWidth},
                                   {60, "Contact", sample::kContact, leftWidth},
                                   {77, "Title", sample::kTitle, leftWidth},
                                   {94, "Address", sample::kStreet, leftWidth},
                                   {111, "", "", leftWidth},
                                   {128, "City", sample::kCity, 60},
                                   {145, "State", sample::kState, 28},
                                   {162, "ZIP", sample::kZip, 46},
                                   {179, "Country", "USA", 46},
                                   {196, "E-mail", "", leftWidth}};
  // The right panel ends short of the window's edge, so that the boxes laid
  // over it in the first picture cover its fields whole; its sections are
  // where those boxes are, and every row stands where the other topics'
  // boxes pass beside it, not through it. Values that the calendar's box
  // ends beside stay short. Its labels start right of where the File menu
  // ends and of where the Write, Reports and Help menus start, and its
  // fields where the View and Lookup menus end (see OpenMenu), so that every
  // menu hides each of its texts whole or not at all.
  const int rightLabel = kRightLabels, rightField = kRightFields, rightEnd = client.x + 372;
  const int rightWidth = rightEnd - rightField;
  const std::vector<Field> right = {{43, "Phone", sample::kPhone, rightWidth},
                                    {60, "Fax", sample::kFax, rightWidth},
                                    {77, "Salutation", sample::kSalutation, rightWidth},
                                    {117, "Status", "Active", rightWidth},
                                    {153, "Mobile", "", rightWidth},
                                    {210, "Last Meeting", "2/27/97", rightWidth},
                                    {226, "Last Results", "Sent catalog", rightWidth}};
  auto fields = [&](const std::vector<Field>& rows, int labelX, int fieldX) {
    for (const Field& f : rows) {
      c.Text(sans, labelX, f.y + 2, f.label, Navy);
      ui.Field({fieldX, f.y, f.width, 16}, f.value);
    }
  };
  fields(left, client.x + 4, leftField);
  fields(right, rightLabel, rightField);
  // One dividing line, under the first picture's upper box: the others
  // would show in the gaps between its boxes, beside their shadows.
  c.HLine(rightLabel - 4, rightEnd - 3, 100, MidGrey);
  c.HLine(rightLabel - 4, rightEnd - 3, 101, White);

  StatusBar(ui, {client.x, client.Bottom() - 18, client.w, 18}, {{"1 of 214", 100}, {"", 234}, {"3/14/97", 0}});
  return s;
}

Box OpenMenu(Ui& ui, const Scene& s, int menu, const std::vector<Item>& items, int selected, std::vector<int>* rows) {
  int x = s.titles[std::size_t(menu)].x;
  int w = 0;
  {
    // Measure first: a menu that would leave the screen's right edge is
    // moved left until it fits, as Windows places it.
    Canvas scratch(1, 1, LightGrey);
    Ui measure(scratch, ui.f);
    w = measure.Menu(-1000, -1000, items, -1).w;
  }
  // A menu that would end among the right panel's labels reaches on to
  // their end, so that it hides them whole rather than cutting them.
  if (x < kRightLabels && x + w > kRightLabels && x + w < kRightFields) w = kRightFields - x;
  x = std::min(x, ui.c.Width() - 4 - w);
  return ui.Menu(x, s.menuTop, items, selected, w, rows);
}

// The mouse pointer rests on the highlighted command, past its text and
// past the texts of the commands below that the arrow reaches down to, so
// that it hides none of their letters.
void PointAt(Ui& ui, const Box& menu, const std::vector<int>& rows, const std::vector<Item>& items, int item) {
  const int tipY = rows[std::size_t(item)] + 7;
  int textW = 0;
  for (std::size_t i = std::size_t(item); i < items.size() && rows[i] < tipY + Ui::kPointerHeight; ++i) {
    std::string text = items[i].text;
    std::erase(text, '&');
    textW = std::max(textW, ui.f.Sans().Width(text));
  }
  ui.Pointer(menu.x + 20 + textW + 4, tipY);
}

// The contact window with one of its menus open and a command highlighted
// under the mouse pointer: the overview picture of most topics.
std::unique_ptr<Canvas> MenuPicture(const Fonts& f, int menu, const std::vector<Item>& items, int selected) {
  auto c = NewCanvas(399, 276);
  Ui ui(*c, f);
  const Scene s = ContactWindow(ui, menu);
  std::vector<int> rows;
  const Box m = OpenMenu(ui, s, menu, items, selected, &rows);
  PointAt(ui, m, rows, items, selected);
  return c;
}

// ---- The contacts screen ----

std::unique_ptr<Canvas> GetContactsImage(const Fonts& f) {
  auto c = NewCanvas(399, 276);
  Ui ui(*c, f);
  ContactWindow(ui, -1);
  return c;
}

std::unique_ptr<Canvas> ContactMenuPopup(const Fonts& f) {
  return MenuPicture(f, ContactMenu, kContactItems, kContactNew);
}

std::unique_ptr<Canvas> FileMenuPicture(const Fonts& f, int selected, bool exchange) {
  auto c = NewCanvas(399, 276);
  Ui ui(*c, f);
  const Scene s = ContactWindow(ui, FileMenu);
  std::vector<int> rows;
  const Box m = OpenMenu(ui, s, FileMenu, kFileItems, selected, &rows);
  if (exchange) {
    std::vector<int> subRows;
    const std::vector<Item> sub = {
        {"&Import...", "", false}, {"&Export...", "", false}, {"&Merge Databases...", "", false}};
    const Box sm = ui.Menu(m.Right() - 4, rows[kFileDataExchange] - 3, sub, 0, 0, &subRows);
    PointAt(ui, sm, subRows, sub, 0);
  } else {
    PointAt(ui, m, rows, kFileItems, selected);
  }
  return c;
}

// ---- The lookup screen ----

std::unique_ptr<Canvas> LookUpImage(const Fonts& f) { return MenuPicture(f, LookupMenu, kLookupItems, kLookupCompany); }

std::unique_ptr<Canvas> LookUpDialogImage(const Fonts& f) {
  auto c = NewCanvas(390, 149);
  Ui ui(*c, f);
  Canvas& cv = *c;
  const Box cl = ui.Window({0, 0, 390, 149}, "Lookup Company", true, true);
  cv.Text(f.Sans(), cl.x + 9, cl.y + 12, "Search for what company?", Black);
  ui.Combo({cl.x + 9, cl.y + 28, 230, 21}, sample::kCompany);
  ui.Caret(cl.x + 13 + f.Sans().Width(sample::kCompany), cl.y + 32, 13);
  ui.Check(cl.x + 9, cl.y + 56, "Match &whole company name", false);
  ui.GroupBox({cl.x + 252, cl.y + 6, 124, 74}, "Current lookup");
  ui.Radio(cl.x + 262, cl.y + 24, "&Replace lookup", true);
  ui.Radio(cl.x + 262, cl.y + 42, "&Add to lookup", false);
  ui.Radio(cl.x + 262, cl.y + 60, "&Narrow lookup", false);
  ui.Button({cl.x + 252, cl.y + 90, 60, 23}, "OK", true);
  ui.Button({cl.x + 316, cl.y + 90, 60, 23}, "Cancel");
  return c;
}

// ---- The scheduling screen ----

std::unique_ptr<Canvas> SchedulingImage(const Fonts& f) {
  return MenuPicture(f, ContactMenu, kContactItems, kContactMeeting);
}

std::unique_ptr<Canvas> SchedulingDialog(const Fonts& f) {
  auto c = NewCanvas(399, 276);
  Ui ui(*c, f);
  Canvas& cv = *c;
  // The dialog is wider than the picture: its right edge is cut off.
  const Box cl = ui.Window({0, 0, 452, 276}, "Schedule Activity", true, true);
  const Font& sans = f.Sans();
  const int page = cl.y + 21;
  ui.Tabs(cl.x + 5, page, {"&General", "&Recurrence"}, 0, 445);
  cv.VLine(cl.x + 5, page, 270, White);
  cv.HLine(cl.x + 5, 445, 270, MidGrey);

  // The fields' labels start just below the box over the tabs.
  const int ly = page + 15, fy = page + 29;
  cv.Text(sans, 12, ly, "Activity Type:", Black);
  ui.Combo({12, fy, 92, 21}, "Meeting");
  cv.Text(sans, 112, ly, "Date:", Black);
  ui.Combo({112, fy, 84, 21}, "3/21/97");
  cv.Text(sans, 204, ly, "Time:", Black);
  ui.Combo({204, fy, 80, 21}, "10:30 AM");
  cv.Text(sans, 292, ly, "Duration:", Black);
  ui.Combo({292, fy, 80, 21}, "1 hour");

  ui.Label(12, fy + 30, "&With:");
  ui.Combo({12, fy + 44, 164, 21}, sample::kContact);
  cv.Text(sans, 12, fy + 70, std::string("Company: ") + sample::kCompany, MidGrey);
  ui.Label(12, fy + 88, "&Regarding:");
  ui.Combo({12, fy + 102, 164, 21}, "Spring order");

  ui.GroupBox({312, fy + 30, 130, 100}, "Alarm");
  ui.Check(320, fy + 48, "Ring &alarm", true);
  cv.Text(sans, 320, fy + 68, "Lead time:", Black);
  ui.Combo({320, fy + 82, 74, 21}, "15 min");
  ui.Check(320, fy + 108, "&Timeless", false);

  ui.Label(184, 222, "&Group:");
  ui.Combo({222, 218, 100, 21}, "Key Customers");
  ui.Label(332, 222, "&Color:");
  ui.Combo({366, 218, 60, 21}, "");
  cv.Fill(370, 222, 20, 13, Red);
  ui.Check(184, 248, "&Private", false);
  ui.Button({320, 244, 72, 23}, "OK", true);
  return c;
}

// ---- The calendar screen ----

std::unique_ptr<Canvas> CalendarMenuImage(const Fonts& f) {
  return MenuPicture(f, ViewMenu, kViewItems, kViewCalendar);
}

std::unique_ptr<Canvas> DailyCalendar(const Fonts& f) {
  auto c = NewCanvas(389, 259);
  Ui ui(*c, f);
  Canvas& cv = *c;
  const Font& sans = f.Sans();
  const Font& small = f.Small();
  const Box cl = ui.Window({0, 0, 389, 259}, "Daily Calendar - Chris Tallivan");
  cv.Fill(cl.x, cl.y, cl.w, 17, Navy);
  const std::chrono::weekday weekday(std::chrono::sys_days{sample::kDay});
  cv.Text(f.SansBold(), cl.x + 6, cl.y + 2, std::string(kDayNames[weekday.c_encoding()]) + ", " + sample::kDate, White);

  // Half-hour slots, a day's calls and meetings in them.
  const int slotsTop = cl.y + 18, slotH = 15, slotsRight = 280;
  const char* times[] = {"8:00", "", "9:00", "", "10:00", "", "11:00", "", "12:00", "", "1:00", "", "2:00"};
  for (int i = 0; i < 13; ++i) {
    const int y = slotsTop + i * slotH;
    cv.Fill(cl.x, y, 34, slotH, LightGrey);
    cv.Fill(cl.x + 34, y, slotsRight - cl.x - 34, slotH, White);
    cv.HLine(cl.x, slotsRight - 1, y + slotH - 1, i % 2 ? MidGrey : LightGrey);
    if (times[i][0]) cv.TextRight(small, cl.x + 31, y + 2, times[i], Black);
  }
  cv.VLine(cl.x + 34, slotsTop, slotsTop + 13 * slotH - 1, MidGrey);
  cv.VLine(slotsRight, slotsTop, slotsTop + 13 * slotH - 1, Black);
  auto activity = [&](int slot, int slots, const std::string& text, Colour colour) {
    const int y = slotsTop + slot * slotH;
    cv.Fill(cl.x + 36, y + 1, 5, slots * slotH - 2, colour);
    cv.Frame(cl.x + 36, y + 1, slotsRight - cl.x - 38, slots * slotH - 2, Black);
    cv.Text(sans, cl.x + 45, y + 1, text, Black);
  };
  activity(0, 1, std::string("Call ") + sample::kContact + " - spring order", Red);
  activity(6, 1, "Call Sam Ortega - boat show booth", Red);
  activity(7, 2, "Meeting: sales team, weekly review", Green);
  activity(10, 2, std::string("Meeting: ") + sample::kCompany + ", samples", Green);

  // A month at the upper right, the day's activities at the lower right.
  const int mx = 291, my = slotsTop;
  cv.Fill(mx, my, 386 - mx - 1, 17, Navy);
  cv.TextCentred(sans, mx, 386 - mx, my + 2, "March 1997", White);
  // The month laid out from the date itself, in weeks from Sunday: six
  // rows when it starts late in a week, as March 1997 does.
  for (int d = 0; d < 7; ++d) {
    cv.TextCentred(small, mx + 2 + d * 13, 13, my + 19, std::string(1, kDayNames[std::size_t(d)][0]), Black);
  }
  cv.HLine(mx + 2, mx + 92, my + 31, MidGrey);
  const std::chrono::year_month month = sample::kDay.year() / sample::kDay.month();
  const unsigned firstColumn = std::chrono::weekday(std::chrono::sys_days(month / 1)).c_encoding();
  const unsigned lastDay = unsigned((month / std::chrono::last).day());
  for (unsigned day = 1; day <= lastDay; ++day) {
    const unsigned cell = firstColumn + day - 1;
    const int x = mx + 2 + int(cell % 7) * 13, y = my + 33 + int(cell / 7) * 11;
    const bool today = std::chrono::day(day) == sample::kDay.day();
    if (today) cv.Fill(x, y, 13, 11, Red);
    cv.TextCentred(small, x, 13, y, std::to_string(day), today ? White : Black);
  }
  const int ay = my + 104;
  cv.Fill(mx, ay, 386 - mx - 1, 15, Navy);
  cv.Text(sans, mx + 4, ay + 1, "Activities", White);
  const char* items[] = {"8:00 Call D. Whitlock", "11:00 Call S. Ortega", "11:30 Sales team", "1:00 Blue Heron",
                         "To-do: send price list"};
  cv.Fill(mx, ay + 15, 386 - mx - 1, 80, White);
  for (int i = 0; i < 5; ++i) cv.Text(small, mx + 4, ay + 18 + i * 12, items[i], Black);
  cv.VLine(mx - 1, slotsTop, ay + 94, Black);

  // The views along the bottom.
  const int by = cl.Bottom() - 20;
  cv.Fill(cl.x, by, cl.w, 20, LightGrey);
  int vx = cl.x + 3;
  for (const char* view : {"Day", "Week", "Month"}) {
    const int w = sans.Width(view) + 12;
    ui.Button({vx, by + 2, w, 17}, view, false, vx == cl.x + 3);
    vx += w + 2;
  }
  return c;
}

// ---- The letters screen ----

std::unique_ptr<Canvas> LetterMenuImage(const Fonts& f) { return MenuPicture(f, WriteMenu, kWriteItems, 0); }

std::unique_ptr<Canvas> LetterImage(const Fonts& f) {
  auto c = NewCanvas(399, 276, White);
  Canvas& cv = *c;
  // The page's left and top edges, with a sliver of the desk beyond them.
  cv.Fill(0, 0, 399, 4, LightGrey);
  cv.Fill(0, 0, 4, 276, LightGrey);
  cv.HLine(4, 398, 4, MidGrey);
  cv.VLine(4, 4, 275, MidGrey);
  const Font& font = f.Large();
  const int x = 40;
  int y = 22;
  auto line = [&](const std::string& text) {
    cv.Text(font, x, y, text, Black);
    y += 16;
  };
  line(sample::kDate);
  y += 12;
  line(std::string("Ms. ") + sample::kContact);
  line(sample::kTitle);
  line(sample::kCompany);
  line(sample::kStreet);
  line(std::string(sample::kCity) + ", " + sample::kState + "  " + sample::kZip);
  y += 10;
  line(std::string("Dear ") + sample::kSalutation + ":");
  cv.VLine(x, y + 6, y + 20, Black);  // the insertion point in the empty body
  y += 40;
  line("Sincerely,");
  y += 22;
  line(sample::kUser);
  line(sample::kUserTitle);
  return c;
}

// ---- The reports screen ----

std::unique_ptr<Canvas> ReportsMenu(const Fonts& f) { return MenuPicture(f, ReportsMenuTitle, kReportsItems, 0); }

std::unique_ptr<Canvas> ReportsSample(const Fonts& f) {
  auto c = NewCanvas(399, 276);
  Ui ui(*c, f);
  Canvas& cv = *c;
  const Box cl = ui.Window({0, 0, 399, 276}, "Report Preview - Contact Report");
  // The button bar for printing and paging.
  const char* buttons[] = {"&Print...", "&Next Page", "Pre&v Page", "&Two Page", "Zoom &In", "&Close"};
  int bx = cl.x + 3;
  for (const char* b : buttons) {
    const int w = f.Sans().Width(b) + 14;
    ui.Button({bx, cl.y + 3, w, 21}, b);
    bx += w + 3;
  }
  const int top = cl.y + 27, bottom = cl.Bottom() - 18;
  cv.Fill(cl.x, top, cl.w, bottom - top, MidGrey);
  // The first page, enlarged so that its lines can be read. It reaches past
  // the box that lies over its corner, so that the box's shadow falls on
  // white paper and reads as a shadow.
  const int px = cl.x + 10, pw = 356, pageTop = top + 2;
  cv.Fill(px, pageTop, pw, bottom - pageTop, White);
  cv.Frame(px, pageTop, pw, bottom - pageTop + 1, Black);
  cv.Fill(px + pw, pageTop + 4, 3, bottom - pageTop - 4, Black);
  cv.Clip(px + 1, pageTop + 1, pw - 2, bottom - pageTop - 1);
  cv.Text(f.LargeBold(), px + 12, top + 16, "Contact Report", Black);
  cv.Text(f.Sans(), px + 12, top + 34, sample::kUser, Black);
  cv.Text(f.Small(), px + 12, top + 48, "Printed 3/14/97", Black);
  cv.HLine(px + 12, px + pw - 12, top + 62, Black);
  struct Entry {
    const char* company;
    const char* contact;
    const char* phone;
    const char* city;
    const char* title;
  };
  const Entry entries[] = {{"Alder Bay Canvas", "Pat Okafor", "(206) 555-0110", "Seattle, WA", "Owner"},
                           {sample::kCompany, sample::kContact, sample::kPhone, "Port Ellison, WA", sample::kTitle},
                           {"Cedar Point Yachts", "Sam Ortega", "(253) 555-0196", "Tacoma, WA", "Sales Director"},
                           {"Driftwood Outfitters", "Lee Marsh", "(360) 555-0172", "Bellingham, WA", "Buyer"},
                           {"Eastsound Rigging", "Robin Tate", "(360) 555-0133", "Eastsound, WA", "President"},
                           {"Fairhaven Sails", "Jo Lindqvist", "(360) 555-0185", "Bellingham, WA", "Manager"},
                           {"Gull Harbor Supply", "Kim Adair", "(206) 555-0161", "Seattle, WA", "Buyer"}};
  // The rows start clear of the box's shadow, each column wider than the
  // longest entry in it, and the page holds only the entries that it shows
  // whole.
  const Font& small = f.Small();
  for (int i = 0, y = top + 70; i < int(std::size(entries)) && y + 10 + small.Height() <= bottom; ++i, y += 22) {
    const Entry& e = entries[i];
    cv.Text(small, px + 12, y, e.company, Black);
    cv.Text(small, px + 112, y, e.contact, Black);
    cv.Text(small, px + 212, y, e.phone, Black);
    cv.Text(small, px + 12, y + 10, e.city, MidGrey);
    cv.Text(small, px + 112, y + 10, e.title, MidGrey);
  }
  cv.Unclip();
  ui.ScrollV({cl.Right() - 16, top, 16, bottom - top}, 0.0, 0.35);
  StatusBar(ui, {cl.x, bottom, cl.w, 18}, {{"Page 1 of 3", 90}, {"Contact Report", 0}});
  return c;
}

// ---- The address books screen ----

std::unique_ptr<Canvas> PrintMenu(const Fonts& f) { return MenuPicture(f, FileMenu, kFileItems, kFilePrint); }

std::unique_ptr<Canvas> AddressBook(const Fonts& f) {
  auto c = NewCanvas(399, 276);
  Ui ui(*c, f);
  Canvas& cv = *c;
  const Font& sans = f.Sans();
  const Box cl = ui.Window({0, 0, 399, 276}, "Print", true, true);
  ui.Label(cl.x + 8, cl.y + 6, "Printout &type:");
  const Box types{cl.x + 8, cl.y + 20, 132, 58};
  ui.Sunken(types);
  const char* typeNames[] = {"Calendars", "Address Book", "Envelopes", "Labels"};
  for (int i = 0; i < 4; ++i) {
    const int y = types.y + 2 + i * 13;
    if (i == 1) cv.Fill(types.x + 2, y, types.w - 4, 13, Navy);
    cv.Text(sans, types.x + 5, y, typeNames[i], i == 1 ? White : Black);
  }
  ui.Label(cl.x + 8, cl.y + 84, "&Paper/Template:");
  const Box list{cl.x + 8, cl.y + 98, 132, 150};
  ui.Sunken(list);
  const char* templates[] = {"Day Runner 011",   "Day Runner 042",   "Day Timer J648",  "Day Timer J651",
                             "Filofax Personal", "Franklin Classic", "Letter 3 Column", "Pocket Size 4x6",
                             "Time Planner 220", "Wall Directory",   "Wide Binder"};
  for (int i = 0; i < 11; ++i) {
    const int y = list.y + 2 + i * 13;
    if (i == 2) cv.Fill(list.x + 2, y, list.w - 4, 13, Navy);
    cv.Text(sans, list.x + 5, y, templates[i], i == 2 ? White : Black);
  }
  ui.Pointer(list.x + 9 + sans.Width(templates[2]), list.y + 2 + 2 * 13 + 6);

  // The page layout of the chosen template.
  ui.GroupBox({cl.x + 152, cl.y + 2, 232, 86}, "Preview");
  cv.Fill(cl.x + 232, cl.y + 18, 72, 66, MidGrey);
  cv.Fill(cl.x + 228, cl.y + 14, 72, 66, White);
  cv.Frame(cl.x + 228, cl.y + 14, 72, 66, Black);
  for (int i = 0; i < 2; ++i) {
    const int x0 = cl.x + 232 + i * 34;
    cv.Frame(x0, cl.y + 18, 30, 58, MidGrey);
    for (int k = 0; k < 4; ++k) {
      cv.HLine(x0 + 3, x0 + 22, cl.y + 22 + k * 12, Black);
      cv.HLine(x0 + 3, x0 + 16, cl.y + 25 + k * 12, MidGrey);
      cv.HLine(x0 + 3, x0 + 19, cl.y + 28 + k * 12, MidGrey);
    }
  }
  // One size of text throughout the dialog, as the system draws it.
  cv.Text(sans, cl.x + 160, cl.y + 20, "Two pages", Black);
  cv.Text(sans, cl.x + 160, cl.y + 33, "a sheet", Black);
  cv.Text(sans, cl.x + 308, cl.y + 20, "3 3/4 x 6 3/4", Black);

  ui.GroupBox({cl.x + 152, cl.y + 158, 146, 84}, "Print range");
  ui.Radio(cl.x + 160, cl.y + 176, "&All contacts", true);
  ui.Radio(cl.x + 160, cl.y + 196, "Current &lookup", false);
  ui.Radio(cl.x + 160, cl.y + 216, "Current &contact", false);
  ui.Button({cl.x + 310, cl.y + 162, 74, 23}, "OK", true);
  ui.Button({cl.x + 310, cl.y + 190, 74, 23}, "Cancel");
  ui.Button({cl.x + 310, cl.y + 218, 74, 23}, "&Options...");
  return c;
}

// ---- The groups screen ----

std::unique_ptr<Canvas> GroupsMenu(const Fonts& f) { return MenuPicture(f, ViewMenu, kViewItems, kViewGroups); }

std::unique_ptr<Canvas> GroupWindow(const Fonts& f) {
  auto c = NewCanvas(399, 276);
  Ui ui(*c, f);
  Canvas& cv = *c;
  const Font& sans = f.Sans();
  const Box cl = ui.Window({0, 0, 399, 276}, "Orvel - Groups");
  ui.MenuBar({cl.x, cl.y, cl.w, 18},
             {"&File", "&Edit", "&View", "&Group", "&Lookup", "&Write", "&Reports", "W&indow", "&Help"});
  const int top = cl.y + 19, bottom = cl.Bottom() - 18;
  cv.HLine(cl.x, cl.Right() - 1, top, MidGrey);

  // The groups on the left.
  const Box list{cl.x + 3, top + 4, 100, bottom - top - 7};
  ui.Header({list.x, list.y, list.w, 16}, {{"Groups", 0}});
  cv.Fill(list.x, list.y + 16, list.w, list.h - 16, White);
  cv.Frame(list.x, list.y + 16, list.w, list.h - 16, MidGrey);
  const char* groups[] = {"Boat Show 1996", "Dealers - East", "Dealers - West", "Key Customers",
                          "Marina Owners",  "Prospects",      "Suppliers",      "Trade Press"};
  for (int i = 0; i < 8; ++i) {
    const int y = list.y + 18 + i * 14;
    if (i == 3) cv.Fill(list.x + 1, y, list.w - 2, 14, Navy);
    cv.Text(sans, list.x + 5, y, groups[i], i == 3 ? White : Black);
  }

  // The chosen group, its description and its members.
  const int rx = list.Right() + 6, rw = cl.Right() - 4 - rx;
  cv.Text(sans, rx, top + 7, "Group Name:", Navy);
  ui.Field({rx + 68, top + 4, rw - 68, 18}, "Key Customers");
  cv.Text(sans, rx, top + 27, "Description:", Navy);
  ui.Field({rx + 68, top + 24, rw - 68, 18}, "Orders over $10,000 a year");
  const Box table{rx, top + 48, rw, 104};
  // Each column is wide enough for the longest entry in it.
  const std::vector<std::pair<std::string, int>> columns = {{"Contact", 84}, {"Company", 102}, {"Phone", 0}};
  ui.Header({table.x, table.y, table.w, 16}, columns);
  cv.Fill(table.x, table.y + 16, table.w, table.h - 16, White);
  cv.Frame(table.x, table.y + 16, table.w, table.h - 16, MidGrey);
  const char* members[][3] = {
      {"Dana Whitlock", sample::kCompany, sample::kPhone},    {"Pat Okafor", "Alder Bay Canvas", "(206) 555-0110"},
      {"Sam Ortega", "Cedar Point Yachts", "(253) 555-0196"}, {"Jo Lindqvist", "Fairhaven Sails", "(360) 555-0185"},
      {"Kim Adair", "Gull Harbor Supply", "(206) 555-0161"},  {"Robin Tate", "Eastsound Rigging", "(360) 555-0133"}};
  for (int i = 0; i < 6; ++i) {
    int x = table.x;
    for (std::size_t k = 0; k < columns.size(); ++k) {
      cv.Text(sans, x + 5, table.y + 18 + i * 14, members[i][k], Black);
      x += columns[k].second;
    }
  }
  // Tabs beneath the table, hanging from its lower edge.
  int tx = table.x + 2;
  const char* tabs[] = {"Members", "Notes/History", "Activities", "User Fields"};
  for (int i = 0; i < 4; ++i) {
    const int w = sans.Width(tabs[i]) + 12;
    const int ty = table.Bottom();
    cv.Fill(tx, ty, w, 17, i == 0 ? White : LightGrey);
    cv.VLine(tx, ty, ty + 16, MidGrey);
    cv.HLine(tx, tx + w - 1, ty + 16, Black);
    cv.VLine(tx + w - 1, ty, ty + 16, Black);
    cv.Text(sans, tx + 6, ty + 2, tabs[i], Black);
    tx += w;
  }
  StatusBar(ui, {cl.x, bottom, cl.w, 18}, {{"Key Customers: 6 members", 150}, {"", 0}});
  return c;
}

// ---- The e-mail screen ----

std::unique_ptr<Canvas> EmailMenu(const Fonts& f) { return MenuPicture(f, ViewMenu, kViewItems, kViewEmail); }

std::unique_ptr<Canvas> EmailWindow(const Fonts& f) {
  auto c = NewCanvas(378, 277);
  Ui ui(*c, f);
  Canvas& cv = *c;
  const Font& sans = f.Sans();
  const Box cl = ui.Window({0, 0, 378, 277}, "Orvel - E-mail");
  ui.MenuBar({cl.x, cl.y, cl.w, 18}, {"&File", "&Edit", "&View", "&Message", "F&older", "W&indow", "&Help"});
  using G = Ui::Glyph;
  Toolbar(ui, {cl.x, cl.y + 18, cl.w, 27}, {G::Envelope, G::Letter, G::Folder, Gap, G::Printer, Gap, G::Help});
  const int top = cl.y + 48, bottom = cl.Bottom();

  // The folders of each mail system.
  const Box tree{cl.x + 2, top, 104, bottom - top - 2};
  ui.Sunken(tree);
  struct Node {
    int depth;
    const char* name;
    bool selected;
  };
  const Node nodes[] = {{0, "cc:Mail", false},      {1, "Inbox (4)", true}, {1, "Outbox", false},
                        {1, "Sent Items", false},   {1, "Archive", false},  {0, "Internet Mail", false},
                        {1, "Inbox", false},        {1, "Outbox", false},   {1, "Sent Items", false},
                        {0, "Network Mail", false}, {1, "Inbox", false},    {1, "Outbox", false}};
  // Dotted lines join each folder to its mail system, as tree views draw
  // them: every other pixel, on the same grid for every line.
  auto dotted = [&](int x1, int y1, int x2, int y2) {
    for (int yy = y1; yy <= y2; ++yy) {
      for (int xx = x1; xx <= x2; ++xx) {
        if ((xx + yy) % 2 == 0) cv.Pixel(xx, yy, MidGrey);
      }
    }
  };
  int y = tree.y + 3;
  for (const auto& n : nodes) {
    const int x = tree.x + 5 + n.depth * 14;
    if (n.depth > 0) {
      dotted(x - 8, y + 6, x - 2, y + 6);
      dotted(x - 8, y - 4, x - 8, y + 6);
    }
    ui.FolderIcon(x - 1, y + 2, n.selected);
    const int tw = sans.Width(n.name);
    if (n.selected) cv.Fill(x + 17, y, tw + 4, 14, Navy);
    cv.Text(sans, x + 19, y + 1, n.name, n.selected ? White : Black);
    y += 15;
  }

  // The messages in the chosen folder.
  const Box list{tree.Right() + 2, top, cl.Right() - tree.Right() - 2, bottom - top - 2};
  ui.Sunken(list);
  // Each column is wide enough for the longest entry in it, in bold.
  const std::vector<std::pair<std::string, int>> columns = {{"From", 96}, {"Date", 50}, {"Subject", 0}};
  ui.Header({list.x + 2, list.y + 2, list.w - 4, 16}, columns);
  struct Message {
    const char* from;
    const char* date;
    const char* subject;
  };
  const Message messages[] = {{sample::kContact, "3/14/97", "Spring order"},
                              {"Sam Ortega", "3/13/97", "Boat show booth"},
                              {"Pat Okafor", "3/13/97", "Canvas samples"},
                              {"Jo Lindqvist", "3/12/97", "Re: Price list"},
                              {"Kim Adair", "3/11/97", "Delivery dates"},
                              {"Robin Tate", "3/10/97", "Rigging catalog"},
                              {"Lee Marsh", "3/7/97", "Thanks!"},
                              {"Sales Team", "3/6/97", "Weekly review"}};
  y = list.y + 19;
  for (int i = 0; i < 8; ++i) {
    const bool unread = i < 4;
    const Font& font = unread ? f.SansBold() : sans;
    if (i == 0) cv.Fill(list.x + 2, y, list.w - 4, 14, Navy);
    const Colour ink = i == 0 ? White : Black;
    const int dateX = list.x + 2 + columns[0].second, subjectX = dateX + columns[1].second;
    cv.Text(font, list.x + 6, y + 1, messages[i].from, ink);
    cv.Text(sans, dateX + 4, y + 1, messages[i].date, ink);
    cv.Text(font, subjectX + 4, y + 1, messages[i].subject, ink);
    y += 15;
  }
  return c;
}

// ---- The help screen ----

std::unique_ptr<Canvas> HelpMenu(const Fonts& f) { return MenuPicture(f, HelpMenuTitle, kHelpItems, 0); }

// A help book: shut, its cover with the spine down the left and the pages
// showing along the right and the bottom; open, two printed pages on the
// spread cover.
void Book(Canvas& cv, int x, int y, bool open) {
  const std::vector<std::pair<char, Colour>> key = {
      {'K', Black}, {'N', Navy}, {'P', Purple}, {'W', White}, {'G', MidGrey}, {'Y', Yellow},
  };
  if (open) {
    cv.Pattern(x, y + 1,
               {
                   ".KKKKKK..KKKKKK.",
                   "KWWWWWWKKWWWWWWK",
                   "KWGGGGWKKWGGGGWK",
                   "KWWWWWWKKWWWWWWK",
                   "KWGGGGWKKWGGGWWK",
                   "KWWWWWWKKWWWWWWK",
                   "KWGGGWWKKWGGGGWK",
                   "KWWWWWWKKWWWWWWK",
                   "KKKKKKKKKKKKKKKK",
                   "PPPPPPPPPPPPPPPP",
                   ".KKKKKKKKKKKKKK.",
               },
               key);
  } else {
    cv.Pattern(x + 1, y,
               {
                   "KKKKKKKKKKKK..",
                   "KNPPPPPPPPPKK.",
                   "KNPPPPPPPPPKWK",
                   "KNPYYYYYYYPKWK",
                   "KNPPPPPPPPPKWK",
                   "KNPPPPPPPPPKWK",
                   "KNPPPPPPPPPKWK",
                   "KNPPPPPPPPPKWK",
                   "KNPPPPPPPPPKWK",
                   "KNPPPPPPPPPKWK",
                   "KKKKKKKKKKKKWK",
                   ".KWWWWWWWWWWWK",
                   "..KKKKKKKKKKKK",
               },
               key);
  }
}

std::unique_ptr<Canvas> HelpTopics(const Fonts& f) {
  auto c = NewCanvas(399, 276);
  Ui ui(*c, f);
  Canvas& cv = *c;
  const Font& sans = f.Sans();
  // Taller than the picture: its buttons lie below the cut.
  const Box cl = ui.Window({0, 0, 399, 330}, "Help Topics: Orvel Help", true, true);
  const int page = cl.y + 24;
  ui.Tabs(cl.x + 6, page, {"Contents", "Index", "Find"}, 0, cl.Right() - 6);
  cv.VLine(cl.x + 6, page, 290, White);
  cv.VLine(cl.Right() - 7, page + 1, 290, Black);
  cv.Text(sans, cl.x + 14, page + 8, "Click a book, and then click Open. Or click another tab, such as Index.", Black);
  // The list ends above the picture's lower edge, on a whole row; the
  // dialog's buttons lie below the cut.
  const Box list{cl.x + 14, page + 28, cl.w - 28, 194};
  ui.Sunken(list);
  struct Entry {
    int depth;
    const char* text;
    bool open;
  };
  const Entry entries[] = {{0, "Welcome to Orvel", false},
                           {0, "Getting started", false},
                           {0, "Working with contacts", true},
                           {1, "Entering contact information", false},
                           {1, "Importing contacts", false},
                           {1, "Looking up contacts", false},
                           {1, "Synchronizing records", false},
                           {0, "Scheduling activities", false},
                           {0, "Writing letters and memos", false},
                           {0, "Printing and reports", false},
                           {0, "Using e-mail", false}};
  int y = list.y + 4;
  for (const auto& e : entries) {
    const int x = list.x + 6 + e.depth * 18;
    Book(cv, x, y, e.open);
    cv.Text(sans, x + 20, y + 1, e.text, Black);
    y += 17;
  }
  // The opened book's first entry holds the selection.
  const int selY = list.y + 4 + 3 * 17;
  const int selX = list.x + 6 + 18 + 18;
  cv.Fill(selX, selY, sans.Width(entries[3].text) + 4, 15, Navy);
  cv.Text(sans, selX + 2, selY + 1, entries[3].text, White);
  return c;
}

// ---- The welcome illustration ----

std::unique_ptr<Canvas> WelcomeIllustration(const Fonts&) {
  auto c = NewCanvas(145, 278);
  Canvas& cv = *c;
  // Office buildings, the far ones grey, the near ones with lit windows.
  cv.Fill(2, 150, 22, 128, MidGrey);
  cv.Fill(60, 170, 26, 108, MidGrey);
  cv.Fill(120, 140, 24, 138, MidGrey);
  auto building = [&](int x, int y, int w, Colour face, Colour windows) {
    cv.Fill(x, y, w, 278 - y, face);
    cv.Frame(x, y, w, 278 - y + 1, Black);
    for (int wy = y + 6; wy < 272; wy += 9) {
      for (int wx = x + 4; wx + 4 < x + w - 2; wx += 7) cv.Fill(wx, wy, 4, 5, windows);
    }
  };
  building(12, 196, 44, Teal, Cyan);
  building(58, 226, 28, Navy, Yellow);
  building(90, 186, 46, Teal, Cyan);
  cv.Fill(30, 188, 4, 8, Black);  // a mast on the roof
  cv.HLine(24, 40, 196, Black);

  // The businessman, one foot on each roof.
  const Colour suit = Navy;
  cv.Polygon({{60, 117}, {73, 117}, {50, 190}, {38, 190}}, suit, Black);  // legs apart
  cv.Polygon({{71, 117}, {84, 117}, {106, 180}, {94, 180}}, suit, Black);
  cv.Polygon({{62, 117}, {82, 117}, {72, 132}}, suit);
  cv.Polygon({{30, 188}, {50, 188}, {52, 196}, {27, 196}}, Black);  // shoes
  cv.Polygon({{93, 178}, {112, 178}, {115, 186}, {90, 186}}, Black);
  // Jacket, shirt, tie and lapels.
  cv.Polygon({{56, 50}, {88, 50}, {93, 58}, {95, 121}, {49, 121}, {51, 58}}, suit, Black);
  cv.Polygon({{66, 50}, {78, 50}, {72, 73}}, White);
  cv.Polygon({{70, 53}, {74, 53}, {75, 78}, {72, 82}, {69, 78}}, Red, Black);
  cv.Line(66, 50, 72, 74, Black);
  cv.Line(78, 50, 72, 74, Black);
  cv.Line(62, 51, 67, 64, Black);
  cv.Line(82, 51, 77, 64, Black);
  cv.Pixel(72, 92, Black);
  cv.Pixel(72, 104, Black);
  cv.HLine(80, 88, 70, Black);  // breast pocket
  // The right arm hangs down with the briefcase.
  cv.Polygon({{87, 51}, {95, 58}, {104, 108}, {95, 110}, {88, 72}}, suit, Black);
  cv.Frame(93, 112, 14, 7, Black);
  cv.Polygon({{84, 118}, {116, 118}, {116, 142}, {84, 142}}, DarkRed, Black);
  cv.HLine(85, 115, 125, Black);
  cv.Fill(98, 123, 4, 4, Yellow);
  cv.Ellipse(99.5, 112.5, 4.5, 4.5, Black);
  cv.Ellipse(99.5, 112.5, 3.5, 3.5, White);
  // The left arm bends up to the telephone at his ear.
  cv.Polygon({{52, 53}, {61, 60}, {48, 89}, {38, 83}}, suit, Black);
  cv.Polygon({{38, 83}, {48, 89}, {61, 47}, {52, 42}}, suit, Black);
  cv.Fill(53, 20, 6, 22, Black);  // the telephone, its aerial up
  cv.VLine(55, 10, 20, Black);
  cv.Fill(54, 24, 4, 3, MidGrey);
  cv.Ellipse(56.5, 41.5, 5, 5, Black);
  cv.Ellipse(56.5, 41.5, 4, 4, White);
  cv.HLine(53, 58, 40, Black);
  // Head, hair and face.
  cv.Fill(68, 41, 9, 9, White);
  cv.VLine(67, 41, 49, Black);
  cv.VLine(77, 41, 49, Black);
  cv.Ellipse(72.5, 30, 11, 13.5, Black);
  cv.Ellipse(72.5, 30, 10, 12.5, White);
  cv.Polygon(
      {{61, 28}, {61, 20}, {66, 15}, {75, 14}, {82, 17}, {85, 24}, {84, 30}, {81, 23}, {73, 21}, {66, 23}, {63, 30}},
      Olive, Black);
  cv.Fill(67, 28, 2, 2, Black);
  cv.Fill(77, 28, 2, 2, Black);
  cv.VLine(72, 30, 34, MidGrey);
  cv.HLine(69, 76, 37, Black);
  cv.Pixel(68, 36, Black);
  cv.Pixel(77, 36, Black);
  return c;
}

}  // namespace

std::vector<Picture> DrawPictures(const Fonts& f) {
  std::vector<Picture> out;
  auto add = [&](std::string name, std::unique_ptr<Canvas> canvas, const Palette* palette = &kStandardPalette) {
    Picture p;
    p.name = std::move(name);
    p.palette = palette;
    p.canvas = std::move(canvas);
    out.push_back(std::move(p));
  };
  add("WelcomeIllustration", WelcomeIllustration(f));
  add("GetContactsImage", GetContactsImage(f));
  add("ContactMenuPopup", ContactMenuPopup(f));
  add("ImportPopupMenu", FileMenuPicture(f, kFileDataExchange, true));
  add("SynchMenuPopup", FileMenuPicture(f, kFileSynchronize, false));
  add("LookUpImage", LookUpImage(f));
  add("LookUpDialogImage", LookUpDialogImage(f));
  add("SchedulingImage", SchedulingImage(f));
  add("SchedulingDialog", SchedulingDialog(f));
  add("CalendarMenuImage", CalendarMenuImage(f), &kMutedPalette);
  add("DailyCalendar", DailyCalendar(f), &kMutedCalendarPalette);
  add("LetterMenuImage", LetterMenuImage(f));
  add("LetterImage", LetterImage(f));
  add("ReportsMenu", ReportsMenu(f), &kMutedPalette);
  add("ReportsSample", ReportsSample(f), &kMutedPalette);
  add("PrintMenu", PrintMenu(f));
  add("AddressBook", AddressBook(f));
  add("GroupsMenu", GroupsMenu(f));
  add("GroupWindow", GroupWindow(f));
  add("EmailMenu", EmailMenu(f));
  add("EmailWindow", EmailWindow(f));
  add("HelpMenu", HelpMenu(f));
  add("HelpTopics", HelpTopics(f));
  // The contacts window's background: plain grey, 8 bits per pixel.
  Picture strip;
  strip.name = "ContactsBackground";
  strip.bitsPerPixel = 8;
  strip.canvas = NewCanvas(147, 19);
  out.push_back(std::move(strip));
  return out;
}

std::vector<std::unique_ptr<Canvas>> DrawIconImages() {
  std::vector<std::unique_ptr<Canvas>> out;
  {
    // A contact card with a tour's signpost arrow across its corner.
    auto c = std::make_unique<Canvas>(32, 32, Black);
    Canvas& cv = *c;
    cv.Fill(0, 0, 32, 32, Black);
    cv.Fill(1, 1, 30, 30, Teal);
    cv.Fill(3, 8, 24, 18, White);
    cv.Frame(3, 8, 24, 18, Black);
    cv.Fill(6, 5, 8, 3, Yellow);
    cv.Frame(6, 5, 8, 4, Black);
    cv.Ellipse(10, 14, 3, 3, Navy);
    cv.Fill(6, 18, 9, 5, Navy);
    cv.HLine(17, 24, 12, Black);
    cv.HLine(17, 23, 15, Black);
    cv.HLine(17, 24, 18, Black);
    cv.Polygon({{13, 22}, {24, 22}, {24, 18}, {31, 25}, {24, 32}, {24, 28}, {13, 28}}, Black);
    cv.Polygon({{14, 23}, {25, 23}, {25, 20.5}, {29.5, 25}, {25, 29.5}, {25, 27}, {14, 27}}, Yellow);
    out.push_back(std::move(c));
  }
  {
    auto c = std::make_unique<Canvas>(16, 16, Black);
    c->Pattern(0, 0,
               {"KKKKKKKKKKKKKKKK", "KTTTTTTTTTTTTTTK", "KTTKKKKTTTTTTTTK", "KTKKYYKKKKKKKTTK", "KTKWWWWWWWWWKTTK",
                "KTKWNNWKKKKWKTTK", "KTKWNNWWWWWWKTTK", "KTKWWWWKKKWWKTTK", "KTKNNNNWWWWWKTTK", "KTKNNNNWWWKWKTTK",
                "KTKWWWWWWWKKKTTK", "KTKKKKKKKKKYKTTK", "KTTTTKYYYYYYYKTK", "KTTTTKKKKKKYKTTK", "KTTTTTTTTTKKTTTK",
                "KKKKKKKKKKKKKKKK"},
               {{'K', Black}, {'T', Teal}, {'W', White}, {'N', Navy}, {'Y', Yellow}});
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<OutputFile> EncodeAssets(const std::vector<Picture>& pictures,
                                     const std::vector<std::unique_ptr<Canvas>>& icon) {
  std::vector<OutputFile> out;
  for (const auto& p : pictures) {
    out.push_back({p.name + ".bmp", EncodeBitmap(*p.canvas, *p.palette, p.bitsPerPixel)});
  }
  std::vector<const Canvas*> images;
  for (const auto& c : icon) images.push_back(c.get());
  out.push_back({"wandrel.ico", EncodeIcon(images)});
  return out;
}

}  // namespace pictures
