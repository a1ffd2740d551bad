#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/http.h"

// The web application's reply. For reads, `value` is itself a JSON text.
struct SpreadsheetData {
    std::string sheetId, sheetName;
    int col = 0, row = 0, width = 0, height = 0;
    std::string order, result, msg, value;
};

// The client of the web application that reads and writes one online spreadsheet; its address is the setting
// "spreadsheet.webappURL". Rows and columns count from 1. A task may outlive the client.
class SpreadsheetManager {
public:
    using Line = std::vector<std::string>;
    using Block = std::vector<Line>;
    // Nothing when no readable reply came.
    using Reply = Task<std::optional<SpreadsheetData>>;

    static inline bool logResponse = false;

    explicit SpreadsheetManager(std::string sheetId) : sheetId(std::move(sheetId)) {}

    // Nothing without a reply or a value; these throw for a value of another shape.
    Task<std::optional<Block>> GetRange(const std::string& sheetName, int row, int col, int width, int height) const;
    Task<std::optional<Line>> GetRow(const std::string& sheetName, int row, int col, int width) const;
    Task<std::optional<Line>> GetColumn(const std::string& sheetName, int row, int col, int height) const;
    Task<std::optional<Block>> GetDataRange(const std::string& sheetName) const;
    Task<std::optional<Line>> GetSheetNames() const;
    Reply GetValue(const std::string& sheetName, int row, int col) const;

    // These throw std::runtime_error without a reply of the right kind.
    Task<bool> HasSheet(const std::string& sheetName) const;
    Task<int> GetLastRow(const std::string& sheetName) const;
    Task<int> GetFirstEmptyRow(const std::string& sheetName) const;

    Reply SetRange(const std::string& sheetName, int row, int col, const Block& values) const;
    Reply SetRow(const std::string& sheetName, int row, int col, const Line& values) const;
    Reply SetColumn(const std::string& sheetName, int row, int col, const Line& values) const;
    Reply SetColor(const std::string& sheetName, int row, int col, int width, int height,
                   const std::string& color) const;
    Reply SetValue(const std::string& sheetName, int row, int col, const std::string& value) const;

    Reply CreateSheet(const std::string& sheetName) const { return Order("createSheet", sheetName); }
    Reply CreateSheetIfNotExist(const std::string& sheetName) const {
        return Order("createSheetIfNotExist", sheetName);
    }
    Reply DeleteSheetIfExist(const std::string& sheetName) const { return Order("deleteSheetIfExist", sheetName); }

    static Reply Post(Http::Fields form);

private:
    Reply Order(std::string order, const std::string& sheetName, const Http::Fields& more = {}) const;
    Reply OrderAt(std::string order, const std::string& sheetName, int row, int col, Http::Fields more = {}) const;

    std::string sheetId;
};
