#include "ContentsPrinter.h"

#include "ReportPrinter.h"

namespace {

std::string EncodingText(int encoding) {
    return encoding < 0 ? std::string() : "AMF" + std::to_string(encoding);
}

void PrintValues(std::ostream& out, const std::vector<TSolValue>& values, int level) {
    const std::string pad(static_cast<size_t>(level) * 2, ' ');
    for (const TSolValue& value : values) {
        out << pad << ReportPrinter::Displayable(value.Name) << ": " << value.Type;
        if (!value.Value.empty())
            out << (value.Container ? " " : " = ") << ReportPrinter::Displayable(value.Value);
        out << '\n';
        PrintValues(out, value.Children, level + 1);
    }
}

nlohmann::ordered_json JsonValues(const std::vector<TSolValue>& values) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const TSolValue& value : values) {
        nlohmann::ordered_json node = {{"name", value.Name}, {"type", value.Type}};
        if (!value.Container || !value.Value.empty()) node["value"] = value.Value;
        if (value.Container) node["children"] = JsonValues(value.Children);
        list.push_back(std::move(node));
    }
    return list;
}

}  // namespace

void ContentsPrinter::PrintText(std::ostream& out, const TSolFile& file) {
    out << ReportPrinter::Displayable(file.Path) << '\n';
    if (file.Encoding >= 0)
        out << "  shared object \"" << ReportPrinter::Displayable(file.Name) << "\", "
            << EncodingText(file.Encoding) << '\n';
    PrintValues(out, file.Values, 1);
    if (file.Status == TSolStatus::Unreadable)
        out << "  ! cannot be read: " << ReportPrinter::Displayable(file.Error) << '\n';
    else if (file.Status == TSolStatus::Malformed)
        out << "  ! malformed, " << ReportPrinter::Displayable(file.Error) << '\n';
}

nlohmann::ordered_json ContentsPrinter::Json(const TSolFile& file) {
    nlohmann::ordered_json object = {{"file", file.Path}, {"name", file.Name}};
    object["encoding"] = file.Encoding < 0 ? nlohmann::ordered_json(nullptr)
                                           : nlohmann::ordered_json(EncodingText(file.Encoding));
    object["values"] = JsonValues(file.Values);
    if (file.Status != TSolStatus::Complete) object["error"] = file.Error;
    return object;
}
