#pragma once

#include <QAccessible>
#include <QWidget>

// Gives a custom-painted control an accessible name and role, so a screen reader can use it.
void SetAccessible(QWidget* widget, QAccessible::Role role, const QString& name);
