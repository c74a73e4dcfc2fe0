#pragma once

// Yes/No as every table and option value stores it.
inline constexpr int StoredYes = -1;
inline constexpr int StoredNo = 0;

inline int storedYesNo(bool b) { return b ? StoredYes : StoredNo; }
