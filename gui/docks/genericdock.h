// The dock of one side-panel widget: a DockWidget whose contents are a T
// (the constants, functions, history, definition-list or bit-field widget)
// and whose title is a source text translated in a fixed context.
//
// Invariants: the contents are a child of the dock, its widget and its focus
// proxy, and live as long as the dock; the title is always the source text
// in the current language (re-translated on every language change); the
// minimum width is 200 pixels unless the creator changes it.
// Error discipline: nothing fails. GUI thread only.
#pragma once

#include "dockwidget.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

template <class T>
class GenericDock : public DockWidget
{
public:
    // A dock of parent (the main window) titled source translated in
    // context, whose contents are a T built from the dock as its parent and
    // then arguments. Both texts are literals that outlive the dock.
    template <class... Arguments>
    GenericDock(const char *source, const char *context, QWidget *parent, Arguments &&...arguments)
        : DockWidget(parent), sourceText(source), translationContext(context),
          contents(new T(this, std::forward<Arguments>(arguments)...))
    {
        Q_ASSERT(source && context);
        setWidget(contents);
        setFocusProxy(contents);
        setMinimumWidth(200);
        retitle();
    }

    T *widget() const { return contents; }

protected:
    // A language change re-titles the dock and goes no further; every other
    // event is the base's.
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            retitle();
            return;
        }
        QDockWidget::changeEvent(event);
    }

private:
    void retitle() { setWindowTitle(QCoreApplication::translate(translationContext, sourceText)); }

    const char *sourceText;
    const char *translationContext;
    T *contents;
};
