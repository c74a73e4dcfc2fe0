#pragma once

#include <QString>

// Makes ready a folder a school is to be written into: creates it when it is
// missing and refuses one whose main data file is no data file or already
// holds data. Empty when the folder can be used, else what is wrong.
QString prepareSchoolFolder(const QString& folder);
