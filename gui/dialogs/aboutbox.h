// The About box: the logo, the version, the source revision, the Qt version
// and the operating system, the credits and the licence notice, with a
// Close button at the bottom right.
//
// The text is built once, in the language current at construction, by
// aboutText; everything taken from the system is HTML-escaped. No errors.
#pragma once

#include <QDialog>
#include <QString>

class QTextEdit;

class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    // The HTML shown in the box.
    static QString aboutText();
    QTextEdit *textView() const { return text; }

private:
    QTextEdit *text = nullptr;
};
