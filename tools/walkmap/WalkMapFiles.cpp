/*
 * Builds the bytes of walk map files in memory: a bit grid, area numbers, obstacle records and a
 * safety map. Pictures must be rectangular, since SizeOf takes the column count from the first
 * row.
 */
#include "walkmap/WalkMapFiles.h"

#include <algorithm>
#include <initializer_list>

#include "io/LittleEndian.h"

namespace orvane::walkmap {
namespace {

using Areas = std::vector<std::vector<int>>;

std::string Numbers(std::initializer_list<int> numbers) {
    std::string bytes;
    for (const int number : numbers) bytes += Int32Bytes(number);
    return bytes;
}

Cell SizeOf(const Picture& picture) {
    return {static_cast<int>(picture.size()), picture.empty() ? 0 : static_cast<int>(picture.front().size())};
}

// Spreads to all eight neighbours. Its own stack replaces recursion, so a large area cannot
// exhaust the call stack. Cells are numbered before they are pushed, so none is pushed twice.
void Flood(const Picture& picture, Cell start, int area, Areas& areas) {
    const Cell size = SizeOf(picture);
    areas[start.row][start.col] = area;
    for (std::vector<Cell> waiting{start}; !waiting.empty();) {
        const Cell cell = waiting.back();
        waiting.pop_back();
        for (int row = std::max(cell.row - 1, 0); row < std::min(cell.row + 2, size.row); ++row) {
            for (int col = std::max(cell.col - 1, 0); col < std::min(cell.col + 2, size.col); ++col) {
                if (picture[row][col] == kBlocked || areas[row][col] != 0) continue;
                areas[row][col] = area;
                waiting.push_back({row, col});
            }
        }
    }
}

}  // namespace

std::string GridFile(const Picture& picture, int offsetZ, int offsetX) {
    const auto [rows, cols] = SizeOf(picture);
    std::vector<unsigned char> bits((rows * cols + 7) / 8);
    // Bits run down each column, lowest bit first: with 3 rows, bit 7 is row 1 of column 2, and
    // sets 0x80 in byte 0.
    for (int bit = 0; bit < rows * cols; ++bit) {
        if (picture[bit % rows][bit / rows] != kBlocked) bits[bit / 8] |= 1U << (bit % 8);
    }
    return Numbers({rows, cols, offsetZ, offsetX}).append(bits.begin(), bits.end());
}

std::string AreaFile(const Picture& picture) {
    const auto [rows, cols] = SizeOf(picture);
    Areas areas(rows, std::vector<int>(cols));
    int count = 0;
    std::string file;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            // Blocked cells write nothing, so the numbers can be placed only with the grid at
            // hand.
            if (picture[row][col] == kBlocked) continue;
            if (areas[row][col] == 0) Flood(picture, {row, col}, ++count, areas);
            // The low two bytes: area 258 becomes 02 01.
            file += Int32Bytes(areas[row][col]).substr(0, 2);
        }
    }
    return file;
}

std::string ObstacleRecord(int id, const std::vector<Cell>& cells) {
    std::string record = Numbers({id, static_cast<int>(cells.size())});
    for (const Cell cell : cells) record += Numbers({cell.row, cell.col});
    return record;
}

std::string SafetyFile(const SafetyExtent& extent, const std::function<bool(int x, int z)>& isSafe) {
    const auto& [center, radius, min, max] = extent;
    std::string file = Numbers({center.x, 0, center.y, radius, min.x, min.y, max.x, max.y});
    // The upper bounds are exclusive and z runs fastest: (0, 0) to (2, 3) gives 6 bytes.
    for (int x = min.x; x < max.x; ++x) {
        for (int z = min.y; z < max.y; ++z) file += isSafe(x, z) ? '\1' : '\0';
    }
    return file;
}

}  // namespace orvane::walkmap
