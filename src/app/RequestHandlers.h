#pragma once

// The application's answers to the requests between screens
// (core/Navigation.h): each request goes to the window that shows it.
namespace RequestHandlers {

// Registers every handler. The start-up calls it before the main window is
// made; so does a test that drives the screens.
void install();

}
