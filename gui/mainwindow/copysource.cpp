// The source Copy copies from (see copysource.h).
#include "copysource.h"

#include "display/resultdisplay.h"
#include "editor/editor.h"
#include <QPlainTextEdit>

// Selection reports and pane switches redirect one weak pointer, which is read when Copy runs.
CopySource::CopySource(QObject *parent) : QObject(parent)
{
    Q_ASSERT(parent);
}

void CopySource::followActivePane(ResultDisplay *display, Editor *editor)
{
    QWidget *current = source;
    if (current != display && current != editor)
        source = editor;
}

void CopySource::copy()
{
    // A destroyed source reads as null, which the cast passes through.
    if (auto *edit = qobject_cast<QPlainTextEdit *>(source.data()))
        edit->copy();
}

void CopySource::handleCopyAvailable(QWidget *offering, bool available)
{
    // Withdrawing a selection keeps the source, even when another widget reports it.
    if (available && offering)
        source = offering;
    emit availabilityChanged();
}
