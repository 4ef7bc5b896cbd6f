/*
 * Picks the description of a topic screen by its topic; each case returns the static description
 * that its screen function builds.
 */
#include "screens/screens.h"

namespace screens {

const ScreenDescription& DescriptionOf(Topic topic) {
  switch (topic) {
    case Topic::GetContacts: return ContactsScreen();
    case Topic::LookUp: return LookUpScreen();
    case Topic::Scheduling: return SchedulingScreen();
    case Topic::Calendar: return CalendarScreen();
    case Topic::Writing: return LettersScreen();
    case Topic::Reports: return ReportsScreen();
    case Topic::Envelopes: return AddressBooksScreen();
    case Topic::Groups: return GroupsScreen();
    case Topic::Email: return EmailScreen();
    case Topic::Help: return HelpScreen();
  }
  // Reached only by a value that matches no case; it falls back to the contacts screen.
  return ContactsScreen();
}

}  // namespace screens
