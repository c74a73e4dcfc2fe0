#pragma once

class QTimer;

// The main window's bell timer Timer1, reachable by the screens that change
// the bell state (the bell-times screen when it closes, a restore).
constexpr int BellTimerInterval = 10000;  // ms

// Runs Timer1 at 10 000 ms while a bell is pending (bellState().bellPending)
// and switches it off otherwise. Call after refreshNextBell().
void updateBellTimer();

// The main window hands over its timer; nullptr when it goes away.
void setBellTimer(QTimer* timer);
