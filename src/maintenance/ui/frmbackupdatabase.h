#pragma once

#include "maintenance/ui/maintenancewindow.h"

// "أخذ نسخة احتياطية": the three data files into a folder the user picks.
class FrmBackUpDatabase : public MaintenanceWindow {
    Q_OBJECT
public:
    explicit FrmBackUpDatabase(QWidget* parent = nullptr);

protected:
    void start() override;

private:
    void newFolder();
};
