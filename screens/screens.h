/*
 * Declares one accessor for each of the ten topic screens, each returning its ScreenDescription by
 * const reference. A TopicScreen keeps that reference, so each description must outlive its
 * screen.
 */
#pragma once

// The ten topic screens' descriptions, one file each.

#include "screens/description.h"

namespace screens {

const ScreenDescription& ContactsScreen();
const ScreenDescription& LookUpScreen();
const ScreenDescription& SchedulingScreen();
const ScreenDescription& CalendarScreen();
const ScreenDescription& LettersScreen();
const ScreenDescription& ReportsScreen();
const ScreenDescription& AddressBooksScreen();
const ScreenDescription& GroupsScreen();
const ScreenDescription& EmailScreen();
const ScreenDescription& HelpScreen();

}  // namespace screens
