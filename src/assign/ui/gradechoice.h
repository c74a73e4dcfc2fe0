#pragma once

class Database;
class QComboBox;

// Fills a drop-down with the grades in the school, each carrying its
// YEAR_NO, with nothing chosen; a failure is reported.
void listGradesInSchool(Database& db, QComboBox* grades);
