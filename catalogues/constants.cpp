// Constants catalogue singleton.
#include "constants.h"

#include <QCoreApplication>
#include <QPointer>

Constants::Constants() = default;

Constants *Constants::instance()
{
    static QPointer<Constants> catalogue;
    if (!catalogue) {
        catalogue = new Constants;
        // Deleted with the application object, like the other singletons.
        if (QCoreApplication *app = QCoreApplication::instance())
            catalogue->setParent(app);
    }
    return catalogue;
}
