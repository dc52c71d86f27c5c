#pragma once
// Windows in the tests' tables: by id as a column of its own, or by their text ("frm_ToH")
// where a table names them with other texts. A name no window has stops the test program.
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include "base/window_ids.h"

Q_DECLARE_METATYPE(WindowId)

inline WindowId windowId(const QString& name) {
    for (WindowId id : AllWindowIds)
        if (name == windowName(id)) return id;
    qFatal("no window is named %s", qPrintable(name));
}
