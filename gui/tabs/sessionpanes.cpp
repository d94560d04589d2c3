// The sessions and panes of one main window (see sessionpanes.h).
#include "sessionpanes.h"

#include "mainwindow/mainwindow.h"

SessionPanes::SessionPanes(MainWindow *windowArg) : QObject(windowArg), window(windowArg)
{
    Q_ASSERT(window);
}
