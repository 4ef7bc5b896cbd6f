#pragma once

#include <array>

namespace screens {

// The ten topics in the order of their rows; a topic's screen has its row
// as its own row.
enum class Topic { GetContacts, LookUp, Scheduling, Calendar, Writing, Reports, Envelopes, Groups, Email, Help };

inline constexpr int TopicCount = 10;

struct TopicInfo {
  Topic topic;
  const char* value;    // the topic value of CurrentPanel
  const char* screen;   // the screen's name
  const char* caption;  // the row's caption and the screen's title
};

inline constexpr std::array<TopicInfo, TopicCount> Topics{{
    {Topic::GetContacts, "GetContactsPanel", "Form6", "Getting contacts into Orvel"},
    {Topic::LookUp, "LookUpPanel", "LookUp", "Looking up your contacts"},
    {Topic::Scheduling, "SchedulingPanel", "Scheduling", "Scheduling activities"},
    {Topic::Calendar, "CalendarPanel", "CalendarPanel", "Reviewing your calendar"},
    {Topic::Writing, "WritingPanel", "WritingPanel", "Writing letters"},
    {Topic::Reports, "ReportsPanel", "ReportsPanel", "Obtaining reports"},
    {Topic::Envelopes, "EnvelopesPanel", "EnvelopesPanel", "Printing address books"},
    {Topic::Groups, "GroupsPanel", "GroupsPanel", "Organizing contact groups"},
    {Topic::Email, "EmailPanel", "EmailPanel", "Sending and receiving e-mail"},
    {Topic::Help, "HelpPanel", "HelpPanel", "Getting Help"},
}};

// Detail values of the contacts screen, the one screen with three.
namespace details {
inline constexpr const char* Synch = "SynchPanel";
inline constexpr const char* Import = "ImportPanel";
inline constexpr const char* Layout = "LayoutPanel";
}  // namespace details

// The four texts of a topic screen's status line.
namespace status {
inline constexpr const char* AsLaidOut = "Click an information box for details.";
inline constexpr const char* Overview = "Click the information box for details.";
inline constexpr const char* ContactsOverview = "Click an information box for details";
inline constexpr const char* Detail = "Click the picture to go back";
}  // namespace status

inline constexpr const TopicInfo& Info(Topic topic) { return Topics[static_cast<int>(topic)]; }
// 1 to 10, from the top of the list.
inline constexpr int Row(Topic topic) { return static_cast<int>(topic) + 1; }

}  // namespace screens
