#pragma once

#include <QString>
#include <functional>

#include "maintenance/maintenanceresult.h"

// SAVE_ON_DISK: the main file written to, or read back from, "TABLE_D.MDB" in
// a folder the user picks (any folder; the program folder is refused).
namespace DiskCopy {

// A folder that already holds TABLE_D.MDB (any letter case) is refused and
// nothing is written.
MaintenanceResult save(const QString& folder);
// Asks `confirm` (the restore's first question) once the folder's file is
// found; the former main file is kept as TABLE_D.BAK; the program-wide values
// and the bell are read again.
MaintenanceResult restore(const QString& folder, const std::function<bool()>& confirm);

QString existsText();   // "يوجد على الدسك بيانات محفوظة سابقاً يرجى الغاءها أولاً أو وضع دسك جديد"
QString noDataText();   // "هذا الدسك لا يحتوي على بيانات"

}  // namespace DiskCopy
