#pragma once

#include "maintenance/ui/maintenancewindow.h"

// "استرجاع نسخة احتياطية": replaces the three data files by those of a folder.
class FrmRestoreDatabase : public MaintenanceWindow {
    Q_OBJECT
public:
    explicit FrmRestoreDatabase(QWidget* parent = nullptr);

protected:
    void start() override;
};
