#pragma once

class QKeyEvent;

// Keyboard helpers for plain text boxes.
namespace TextBoxFunctions {

// Enter (13) sends a Tab to the application (focus moves to the next field)
// and is swallowed (set to 0); other keys pass unchanged.
void EnterToTab(int& keyAscii);

// The key code of a key event in the grids' and text boxes' terms (Enter 13,
// Escape 27, Tab 9, Backspace 8, a character its code), 0 for other keys.
int KeyAscii(const QKeyEvent* event);
// Sends a Tab keystroke to the widget that has the focus, after the current event.
void SendTab();

}
