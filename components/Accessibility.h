#pragma once

#include <QAccessible>
#include <QWidget>

// Gives a custom-painted control an accessible name and role, so a screen reader can use it.
void SetAccessible(QWidget* widget, QAccessible::Role role, const QString& name);

// What a picture is called and what it shows, for a screen reader to say in its place.
void DescribePicture(QWidget* picture, const QString& name, const QString& description);

// Lets screen readers see the components' own buttons and links as what they are: a tool-bar
// button with a menu as a menu button whose menu is its child, a bitmap check box as a check
// box, a link with its target. Their actions act as a click does, on a shown and enabled
// control only, as the mouse can, and later in the event loop, so that a handler that opens a
// modal window or a menu does not hold up the screen reader's call. Called by every button.
void InstallAccessibleButtons();
