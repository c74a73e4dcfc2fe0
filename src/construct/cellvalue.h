#pragma once

#include <cstdint>

// One timetable cell of a run, held compactly: no strings in the hot path.
// The stored text is rebuilt from it by RunModel::cellText():
//   Empty       no value (a free class cell)
//   Free        "-1"     (a free teacher cell)
//   Unsuitable  "0"      (a teacher cell that does not suit the teacher)
//   Code        cellCodeOfKind(courseName(course), number, kind)
//   Raw         a text that is not a well-formed code (only ever copied in
//               from the manual tables); courseName(course) holds the whole
//               text and number its first five characters read as a number.
enum class CellState : std::uint8_t { Empty, Free, Unsuitable, Code, Raw };

struct CellValue {
    std::int32_t number = 0;    // teacher number (class cell), section ID (teacher cell), -1 activity / mark
    std::int16_t course = -1;   // index into RunModel::courseNames
    CellState state = CellState::Empty;
    char kind = '1';            // '1' movable, '2' fixed (pair period, manual lesson)

    static constexpr CellValue empty() { return {}; }
    static constexpr CellValue free() { return {0, -1, CellState::Free, '1'}; }
    static constexpr CellValue unsuitable() { return {0, -1, CellState::Unsuitable, '1'}; }
    static constexpr CellValue code(int number, int course, char kind = '1')
    {
        return {number, static_cast<std::int16_t>(course), CellState::Code, kind};
    }

    // A class cell is free only when it has no value.
    constexpr bool isEmpty() const { return state == CellState::Empty; }
    // A teacher cell is free only when it is exactly "-1".
    constexpr bool isFree() const { return state == CellState::Free; }
    constexpr bool isUnsuitable() const { return state == CellState::Unsuitable; }
    // Holds a lesson or a mark: a value that is neither "-1" nor "0".
    constexpr bool isLesson() const { return state == CellState::Code || state == CellState::Raw; }
    // A lesson the repair stages may move: not an activity or manual mark (-1), not kind "2".
    constexpr bool isMovable() const { return isLesson() && number != -1 && kind != '2'; }
    constexpr bool isFixed() const { return kind == '2'; }

    // Same lesson key (number and course; the kind digit left out).
    constexpr bool sameLesson(const CellValue& o) const
    {
        if (state == CellState::Code && o.state == CellState::Code)
            return number == o.number && course == o.course;
        return isLesson() && o == *this;
    }
    // Same whole text.
    constexpr bool operator==(const CellValue& o) const
    {
        if (state != o.state)
            return false;
        if (state == CellState::Code)
            return number == o.number && course == o.course && kind == o.kind;
        if (state == CellState::Raw)
            return course == o.course;
        return true;
    }
};
