#pragma once

// The agenda's settings on this machine, in the application's key of the
// settings store ("<root>\Agenda"): whether the window opens at start, and
// how long a weighing stays listed after its day.
namespace AgendaSettings {
bool openAtStart();
void setOpenAtStart(bool open);
// Days; AgendaTasks::kDefaultWeighDays when not set.
int weighDays();
void setWeighDays(int days);
}
