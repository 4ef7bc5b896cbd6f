// Review sheets: each view of a picture panel as the tour shows it, the
// pictures at their places with the information boxes over them, so that a
// person can check that every box sits beside what it explains.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "pictures.h"
#include "widgets.h"

namespace pictures {

namespace {

struct TwipRect {
  int left, top, width, height;
};

struct InfoBox {
  const char* caption;
  TwipRect label, frame, shadow;
  int shadowWidth = 7;
};

struct View {
  const char* picture;
  int left, top;  // twips within the panel
  std::vector<InfoBox> boxes;
  bool bordered = false;  // a flat one-pixel border around the picture
};

struct Screen {
  const char* file;
  const char* title;
  std::vector<View> views;
};

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      {"contacts",
       "Getting contacts into Orvel",
       {{"GetContactsImage",
         90,
         510,
         {{"You will enter information about your contacts in the layout pictured here.",
           {2940, 2040, 2685, 480},
           {2865, 1980, 2835, 570},
           {2916, 2076, 2832, 528}},
          {"You can use Import to insert existing contacts from another product.",
           {2940, 2850, 2685, 480},
           {2865, 2790, 2835, 570},
           {2916, 2856, 2820, 528}},
          {"You can send or receive contacts to/from another Orvel user.",
           {2940, 3630, 2685, 480},
           {2865, 3585, 2835, 570},
           {2916, 3648, 2832, 540}}}},
        {"ContactMenuPopup",
         90,
         510,
         {{"When you choose New Contact, you'll get a blank layout for entering new contact information.",
           {2595, 2220, 2685, 735},
           {2490, 2115, 2880, 870},
           {2580, 2208, 2844, 828}}}},
        {"ImportPopupMenu",
         90,
         510,
         {{"When you choose Data Exchange > Import, the Import Wizard will lead you through the steps to get "
           "existing contact records into your Orvel database.",
           {1905, 3390, 3135, 885},
           {1800, 3315, 3330, 1020},
           {1896, 3372, 3276, 1008}}}},
        {"SynchMenuPopup",
         90,
         510,
         {{"Use Synchronize to exchange contacts with other Orvel users. You can send and receive contact "
           "records over a network or via modems. This is a great way to send new contacts to your office "
           "from the field as you obtain them; you can also retrieve records from your office for use "
           "wherever you are.",
           {1395, 3750, 3765, 1290},
           {1260, 3645, 3975, 1440},
           {1356, 3720, 3924, 1392}}}}}},
      {"lookup",
       "Looking up your contacts",
       {{"LookUpImage",
         90,
         510,
         {{"From the Lookup menu, you can find one or more of your contacts. For example, look up contacts "
           "who work for a given company.",
           {3660, 3045, 2070, 1095},
           {3570, 2985, 2310, 1200},
           {3645, 3060, 2280, 1170}}}},
        {"LookUpDialogImage",
         165,
         1665,
         {{"In the Lookup dialog box, you'll enter criteria for your search. In this example, you'd enter the "
           "Company for which you want to find contacts.",
           {495, 3175, 2280, 1050},
           {405, 3115, 2475, 1155},
           {468, 3216, 2448, 1092}}}}}},
      {"scheduling",
       "Scheduling activities",
       {{"SchedulingImage",
         90,
         510,
         {{"Choose Schedule Call, Schedule Meeting, or Schedule To-do from the Contact menu.",
           {2850, 3345, 1860, 795},
           {2730, 3270, 2025, 960},
           {2790, 3345, 2010, 915}}}},
        {"SchedulingDialog",
         90,
         495,
         {{"Set the date, time, and duration of your meeting.",
           {2232, 776, 1800, 480},
           {2136, 708, 1968, 588},
           {2205, 780, 1935, 540}},
          {"Set an alarm to remind you about a meeting ahead of time.",
           {2940, 2430, 1590, 675},
           {2836, 2352, 1776, 792},
           {2895, 2430, 1740, 750}},
          {"Type in the purpose of the meeting or choose one from your custom list.",
           {480, 3555, 1800, 690},
           {396, 3512, 1980, 792},
           {465, 3615, 1950, 720}}}}}},
      {"calendar",
       "Reviewing your calendar",
       {{"CalendarMenuImage",
         90,
         510,
         {{"From the View menu, choose Calendar to see your daily, weekly, or monthly calendar.",
           {2190, 1755, 2235, 705},
           {2100, 1695, 2400, 795},
           {2175, 1785, 2370, 735}}}},
        {"DailyCalendar",
         90,
         510,
         {{"Activities you have scheduled appear in your calendar, where you can view them and move them to "
           "reschedule.",
           {1476, 1488, 2790, 816},
           {1368, 1416, 2952, 948},
           {1428, 1500, 2940, 912}},
          {"You can choose how activities appear. This daily calendar shows meetings and calls in the time "
           "slots on the left.",
           {2400, 4050, 2970, 750},
           {2304, 3984, 3132, 852},
           {2424, 4080, 3060, 804}}}}}},
      {"letters",
       "Writing letters",
       {{"LetterMenuImage",
         90,
         510,
         {{"When you're ready to write a letter, just go to the Write menu and choose Letter.",
           {2025, 3165, 2220, 735},
           {1905, 3045, 2475, 960},
           {1980, 3135, 2445, 915}}}},
        {"LetterImage",
         75,
         510,
         {{"Orvel puts your contact's name and address at the top of the letter, inserts the salutation "
           "you've preselected, and places your name at the bottom. All you have to do is write the body of "
           "your letter.",
           {3945, 1455, 1290, 2445},
           {3855, 1365, 1440, 2595},
           {3915, 1410, 1425, 2580}}},
         true}}},
      {"reports",
       "Obtaining reports",
       {{"ReportsMenu",
         90,
         510,
         {{"You can choose one of the standard reports or create your own. Here, the Contact Report is "
           "selected.",
           {2010, 2295, 2670, 735},
           {1905, 2190, 2880, 870},
           {1992, 2280, 2832, 828}}}},
        {"ReportsSample",
         90,
         495,
         {{"You can preview your report before you print it. This report lists information about all of "
           "Tallivan's contacts.",
           {2685, 1335, 2670, 735},
           {2595, 1245, 2880, 870},
           {2688, 1332, 2808, 828}}}}}},
      {"addressbooks",
       "Printing address books",
       {{"PrintMenu",
         90,
         510,
         {{"To print address books, envelopes, or mailing labels, go to the File menu and choose Print.",
           {2610, 2385, 2655, 705},
           {2520, 2295, 2880, 870},
           {2595, 2385, 2850, 825}}}},
        {"AddressBook",
         105,
         510,
         {{"Orvel comes with templates for popular address books. Here, the Day Timer J648 template is "
           "selected.",
           {2445, 2280, 2655, 720},
           {2340, 2190, 2880, 870},
           {2430, 2280, 2850, 825}}}}}},
      {"groups",
       "Organizing contact groups",
       {{"GroupsMenu",
         90,
         510,
         {{"You can organize contacts into various groups. To add, edit, or view your groups, choose Groups "
           "from the View menu",
           {1005, 2535, 2730, 825},
           {915, 2445, 2880, 975},
           {996, 2532, 2820, 912}}}},
        {"GroupWindow",
         90,
         510,
         {{"The Group window shows information about each contact in each group. By choosing commands from "
           "the Group menu at the top, you can also add groups or members.",
           {2535, 3765, 2655, 1050},
           {2445, 3660, 2880, 1230},
           {2532, 3732, 2832, 1176}}}}}},
      {"email",
       "Sending and receiving e-mail",
       {{"EmailMenu",
         90,
         510,
         {{"When you're ready to send or receive e-mail, go to to the View menu and choose E-mail.",
           {1008, 2616, 2256, 720},
           {888, 2520, 2460, 852},
           {936, 2616, 2460, 768}}}},
        {"EmailWindow",
         105,
         525,
         {{"In this sample e-mail window, an Orvel user's incoming cc:Mail messages are displayed.",
           {1710, 3885, 2265, 750},
           {1620, 3795, 2475, 915},
           {1680, 3810, 2460, 915},
           6}}}}},
      {"help",
       "Getting Help",
       {{"HelpMenu",
         90,
         510,
         {{"You'll find complete step-by-step procedures for any task you want to accomplish in Orvel Help. ",
           {2160, 2235, 2670, 750},
           {2055, 2160, 2880, 855},
           {2130, 2265, 2820, 765}}}},
        {"HelpTopics",
         90,
         510,
         {{"The Orvel Help Contents is set up to answer your 'How To' questions. You can also select the Index "
           "or Find tabs to search for a topic by a keyword.",
           {2895, 3435, 2670, 870},
           {2805, 3330, 2880, 1065},
           {2892, 3408, 2820, 1020}}}}}},
  };
  return screens;
}

int Px(int twips) { return twips / 15; }

// A shape's border of width w, centred on the rectangle's outline.
void ShapeBorder(Canvas& c, const TwipRect& r, int ox, int oy, int w, Colour colour) {
  const int l = ox + Px(r.left), t = oy + Px(r.top);
  const int rr = ox + Px(r.left + r.width) - 1, b = oy + Px(r.top + r.height) - 1;
  const int out = w / 2;
  for (int k = 0; k < w; ++k) {
    const int d = k - out;
    c.Frame(l + d, t + d, rr - l + 1 - 2 * d, b - t + 1 - 2 * d, colour);
  }
}

// The visible part of a picture panel: 6135 x 5925 twips of its 6585 x 6060.
constexpr int kPanelW = 409, kPanelH = 395;

void DrawView(Canvas& sheet, const Fonts& f, int ox, int oy, const Screen& screen, const View& view,
              const std::map<std::string, const Picture*>& byName, bool overview) {
  sheet.Fill(ox - 1, oy - 1, kPanelW + 1, kPanelH + 1, White);
  sheet.Fill(ox, oy, kPanelW, kPanelH, PaleYellow);
  sheet.Clip(ox, oy, kPanelW, kPanelH);
  const Picture& p = *byName.at(view.picture);
  int px = ox + Px(view.left), py = oy + Px(view.top);
  if (view.bordered) {
    sheet.Frame(px, py, p.canvas->Width() + 2, p.canvas->Height() + 2, Black);
    ++px;
    ++py;
  }
  sheet.Paste(*p.canvas, px, py, *p.palette);
  Ui ui(sheet, f);
  for (auto it = view.boxes.rbegin(); it != view.boxes.rend(); ++it) {
    ShapeBorder(sheet, it->shadow, ox, oy, it->shadowWidth, MidGrey);
    const TwipRect& fr = it->frame;
    sheet.Fill(ox + Px(fr.left), oy + Px(fr.top), Px(fr.left + fr.width) - Px(fr.left),
               Px(fr.top + fr.height) - Px(fr.top), White);
    ShapeBorder(sheet, fr, ox, oy, 2, Red);
    const TwipRect& lr = it->label;
    const Box lb{ox + Px(lr.left), oy + Px(lr.top), Px(lr.left + lr.width) - Px(lr.left),
                 Px(lr.top + lr.height) - Px(lr.top)};
    sheet.Fill(lb.x, lb.y, lb.w, lb.h, White);
    sheet.Clip(lb.x, lb.y, lb.w, lb.h);
    ui.Wrapped(f.Sans(), lb, it->caption, Black);
    sheet.Clip(ox, oy, kPanelW, kPanelH);
  }
  // The contacts screen alone words its overview's status line this way.
  const char* overviewStatus = std::string(screen.file) == "contacts" ? "Click an information box for details."
                                                                      : "Click the information box for details.";
  sheet.Text(f.LargeBold(), ox + 9, oy + 10, overview ? overviewStatus : "Click the picture to go back", Red);
  sheet.TextCentred(f.LargeBold(), ox + 12, 382, oy + 362, screen.title, Black);
  sheet.Unclip();
  sheet.Text(f.Sans(), ox, oy + kPanelH + 4, view.picture, Black);
}

}  // namespace

std::vector<OutputFile> DrawReviewSheets(const Fonts& f, const std::vector<Picture>& pictures,
                                         const std::vector<std::unique_ptr<Canvas>>& icon) {
  std::map<std::string, const Picture*> byName;
  for (const auto& p : pictures) byName[p.name] = &p;
  std::vector<OutputFile> out;
  for (const auto& screen : Screens()) {
    const int n = int(screen.views.size());
    Canvas sheet(10 + n * (kPanelW + 10), kPanelH + 30, LightGrey);
    for (int i = 0; i < n; ++i)
      DrawView(sheet, f, 10 + i * (kPanelW + 10), 8, screen, screen.views[std::size_t(i)], byName, i == 0);
    out.push_back({std::string(screen.file) + ".png", sheet.Png()});
  }
  {
    // The welcome screen's left part with its illustration, and the icon
    // at its size and enlarged.
    Canvas sheet(420, 300, LightGrey);
    sheet.Paste(*byName.at("WelcomeIllustration")->canvas, 8, 12);
    sheet.Fill(155, 0, 265, 300, PaleYellow);
    sheet.Text(f.LargeBold(), 172, 30, "Welcome to Orvel 3.0 for Windows", Black);
    for (std::size_t i = 0; i < icon.size(); ++i) {
      const Canvas& ic = *icon[i];
      const int x = 170 + int(i) * 110, y = 80;
      sheet.Paste(ic, x, y);
      const auto idx = ic.Indices();
      for (int yy = 0; yy < ic.Height(); ++yy) {
        for (int xx = 0; xx < ic.Width(); ++xx) {
          const int scale = 96 / ic.Width();
          sheet.Fill(x + xx * scale, y + 40 + yy * scale, scale, scale, Colour(idx[std::size_t(yy * ic.Width() + xx)]));
        }
      }
    }
    out.push_back({"welcome.png", sheet.Png()});
  }
  return out;
}

}  // namespace pictures
