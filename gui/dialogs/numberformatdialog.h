// The Number Format dialog: one combo box of the fifteen number-format
// styles, each shown by how it writes the sample 1234567.12345, over OK and
// Cancel.
//
// The dialog only chooses; storing the style and applying it is the
// caller's business (the window's Number Format command).
//
// Invariants: the combo holds the fifteen styles in a fixed order, its item
// k showing the style styleAt(k); the dialog has a fixed size.
// Errors: none; a style number outside the list selects the first item.
#pragma once

#include "settings.h"

#include <QDialog>
#include <QList>

class QComboBox;

class NumberFormatDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NumberFormatDialog(QWidget *parent = nullptr);

    // The style of the current item; 1 when there is none.
    int selectedStyle() const;
    // Makes the first item of that style current, else the first item.
    void setSelectedStyle(int style);

    QComboBox *styleComboBox() const { return combo; }

signals:
    // The current item changed to a valid one, whose style this is.
    void selectionChanged(Settings::NumberFormatStyle style);

private:
    QComboBox *combo = nullptr;
    // The style of each combo item, in item order.
    QList<int> styles;
};
