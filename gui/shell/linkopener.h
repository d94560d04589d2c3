// Link opener: hands an address outside the program (a web page, a folder)
// to the system's browser or file manager.
//
// Invariants: every address the program opens outside itself goes through
// `openLink`; by default that is QDesktopServices::openUrl. A test may put
// an opener of its own in its place (`setLinkOpener`) to see the addresses
// or to make opening fail; nothing else replaces it.
// Error discipline: `openLink` returns false when the address could not be
// handed on (no browser, no handler for its scheme); the caller tells the
// user. GUI thread only.
#pragma once

#include <QUrl>

class QWidget;

// Opens a URL outside the program; true when it was handed on.
using LinkOpenerFunction = bool (*)(const QUrl &url);

// Opens the URL through the current opener; true when it was handed on.
bool openLink(const QUrl &url);

// Makes `opener` the opener of every later `openLink` (null: the system's
// own) and returns the one it replaces.
LinkOpenerFunction setLinkOpener(LinkOpenerFunction opener);

// Opens the URL; when that fails, tells the user in a critical message box
// over `parent` titled `title`, whose text "Could not open the web page: %1"
// shows the address selectable for copying. Returns whether it opened.
bool openLinkOrTell(QWidget *parent, const QString &title, const QUrl &url);
