/*
 * Writes plane data files to disk and reads a data window's grid back for the tests. PlanesFile
 * writes the bytes from PlanesFileBytes into a temporary file. The column helpers return an empty
 * list or -1 when the window has no grid. HeadingPoint and RowPoint need a grid, and HeadingPoint
 * also needs the grid's handle to be a QTableView. Their points go to mouse events in the grid's
 * coordinates.
 */
#include "tests/Trevalinor/windows/DataWindowFixture.h"

#include <QHeaderView>
#include <QTableView>
#include <fstream>

#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "tests/support/core/DataFileBuilder.h"

namespace dataWindowTest {

// Each strike becomes one orientation record with dip 40 and the other fields fixed, in the order
// given.
std::string PlanesFileBytes(const std::vector<int>& strikes) {
    std::vector<testSupport::DataFileRecord> planes;
    for (int strike : strikes)
        planes.push_back(testSupport::DataFileRecord::orientation(0, strike, 40, -1, -1));
    return testSupport::dataFileBytes(planes);
}

// File is declared before FileName, so it is built first and FileName can take its name; swapping
// the two members would read an unbuilt file.
PlanesFile::PlanesFile(const std::vector<int>& strikes) : File(".kxd"), FileName(File.name()) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the constructor returns.
    std::ofstream(FileName, std::ios::binary) << PlanesFileBytes(strikes);
}

std::vector<std::string> ColumnTexts(const TDataDisplayMDIChild& window, int column) {
    std::vector<std::string> texts;
    const TCustomDisplayBrowse* grid = window.GetGrid();
    // With no grid the loop never runs and the list stays empty.
    for (int row = 0; grid && row < grid->GetItemCount(); ++row)
        texts.push_back(grid->GetItemText(row, column));
    return texts;
}

int ColumnOf(const TDataDisplayMDIChild& window, const std::string& heading) {
    const TCustomDisplayBrowse* grid = window.GetGrid();
    for (int column = 0; grid && column < grid->GetColumnCount(); ++column) {
        if (grid->GetColumnText(column) == heading) return column;
    }
    return -1;
}

owl::TPoint HeadingPoint(const TDataDisplayMDIChild& window, int column) {
    auto* view = static_cast<QTableView*>(window.GetGrid()->GetHandle());
    QHeaderView* header = view->horizontalHeader();
    // The middle of the section in viewport coordinates; a section at 100 of size 80 gives x 140,
    // on a header 24 high y 12.
    return {header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
            header->height() / 2};
}

owl::TPoint RowPoint(const TDataDisplayMDIChild& window, int row) {
    owl::TRect r;
    window.GetGrid()->GetItemRect(row, r);
    // Ten pixels in from the row's left edge, halfway down; a row from 20 to 40 gives y 30.
    return {r.left + 10, (r.top + r.bottom) / 2};
}

std::vector<TDataDisplayMDIChild*> DataWindowsOf(const TTalvioMDIClient& client) {
    std::vector<TDataDisplayMDIChild*> windows;
    for (owl::TWindow* child : client.GetChildren()) {
        // Children that are not data windows are skipped; the order is that of GetChildren.
        if (auto* window = dynamic_cast<TDataDisplayMDIChild*>(child)) windows.push_back(window);
    }
    return windows;
}

}  // namespace dataWindowTest
