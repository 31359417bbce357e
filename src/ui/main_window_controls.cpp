#include "ui/main_window_controls.h"

#include <array>

namespace mk61x::ui {
namespace {

using K = ControlKind;

constexpr FontSpec k8{};
constexpr FontSpec k8Italic{.italic = true};
constexpr FontSpec k8Blue{.colour = kBlue};
constexpr FontSpec k10{.size = 10};
constexpr FontSpec k10Bold{.size = 10, .bold = true};
constexpr FontSpec k10BoldItalic{.size = 10, .bold = true, .italic = true};
constexpr FontSpec k16BoldItalicRed{.size = 16, .bold = true, .italic = true, .colour = kRed};
constexpr FontSpec k22Bold{.size = 22, .bold = true};
constexpr FontSpec k22BannerRed{.size = 22, .bold = true, .italic = true, .underline = true, .colour = kRed};

constexpr QRgb kClockBackground = qRgb(166, 202, 240);

const std::array kControls = {
    ControlRow{.name = "HintLabel", .kind = K::Label,
                .text = "Введите данные в регистры и нажмите С/П или \"Enter\"",
                .place = {50, 10, 355, 25}, .font = k10Bold},
    ControlRow{.name = "StackPanel", .kind = K::StackPanel, .place = {15, 40, 220, 135}, .font = k8},
    ControlRow{.name = "StepCaptionLabel", .kind = K::Label, .text = "Шаг:", .place = {14, 177, 20, 15}},
    ControlRow{.name = "StepBox", .kind = K::TextBox, .text = "0", .place = {40, 175, 50, 21}, .tab = 6},
    ControlRow{.name = "RegisterCountCaptionLabel", .kind = K::Label, .text = "Max. Rn:",
                .place = {100, 180, 60, 20}},
    ControlRow{.name = "RegisterCountLabel", .kind = K::Label, .text = "-", .place = {160, 180, 40, 20}},
    ControlRow{.name = "LastRegisterLabel", .kind = K::Label, .place = {200, 180, 35, 20}},
    ControlRow{.name = "ReturnButton", .kind = K::Button, .text = "В/0", .place = {5, 200, 30, 30}, .tab = 26},
    ControlRow{.name = "InputCaptionLabel", .kind = K::Label, .text = "Inp:", .place = {40, 207, 20, 15}},
    ControlRow{.name = "InputBox", .kind = K::TextBox, .text = "0", .place = {60, 205, 170, 20},
                .font = k8Italic, .tab = 31, .tool_tip = "Для команды \"Input\"", .flat_border = true},
    ControlRow{.name = "AngleGroup", .kind = K::GroupBox, .place = {40, 225, 105, 35}},
    ControlRow{.name = "DegreesRadio", .kind = K::RadioButton, .text = "Г", .place = {5, 10, 25, 20}, .tab = 10,
                .parent = "AngleGroup"},
    ControlRow{.name = "GradsRadio", .kind = K::RadioButton, .text = "ГРД", .place = {30, 10, 40, 20}, .tab = 9,
                .parent = "AngleGroup"},
    ControlRow{.name = "RadiansRadio", .kind = K::RadioButton, .text = "Р", .place = {75, 10, 25, 20}, .tab = 8,
                .parent = "AngleGroup", .checked = true},
    ControlRow{.name = "StackLiftButton", .kind = K::Button, .text = "B|", .place = {5, 230, 30, 70}, .tab = 14},
    ControlRow{.name = "ClockLabel", .kind = K::Label, .text = " -- : --", .place = {155, 235, 40, 20},
                .font = k10Bold, .centred = true, .background = kClockBackground},
    ControlRow{.name = "SciCheck", .kind = K::CheckBox, .text = "SCI", .place = {205, 235, 40, 20}, .tab = 11,
                .checked = true},
    ControlRow{.name = "RunButton", .kind = K::Button, .text = "С/П", .place = {40, 265, 190, 35},
                .font = k22Bold, .tab = 7},
    ControlRow{.name = "OutputCaptionLabel", .kind = K::Label, .text = "Out:", .place = {235, 275, 25, 15}},
    ControlRow{.name = "OutputLabel", .kind = K::Label, .text = "-", .place = {260, 275, 175, 20},
                .tool_tip = "Резльтат команды \"Output\""},
    ControlRow{.name = "ClearRegistersButton", .kind = K::Button, .text = "Cc", .place = {5, 305, 30, 45},
                .font = k10BoldItalic, .tab = 12},
    ControlRow{.name = "LoadRegistersButton", .kind = K::Button, .text = "Загрузка регистров из файла...",
                .place = {40, 305, 205, 20}, .tab = 15},
    ControlRow{.name = "SaveRegistersButton", .kind = K::Button, .text = "Сохранение регистров в файл...",
                .place = {250, 305, 190, 20}, .tab = 16},
    ControlRow{.name = "LoadProgramButton", .kind = K::Button, .text = "Загрузка программы из файла...",
                .place = {40, 330, 205, 20}, .tab = 17},
    ControlRow{.name = "SaveProgramButton", .kind = K::Button, .text = "Сохранение программы в файл...",
                .place = {250, 330, 190, 20}, .font = k8Blue, .tab = 18},
    ControlRow{.name = "ClearAllButton", .kind = K::Button, .text = "С", .place = {5, 360, 30, 30},
                .font = k16BoldItalicRed, .tab = 13},
    ControlRow{.name = "StoreRegistersButton", .kind = K::Button, .text = "Сохранение регистров в МК-61.",
                .place = {40, 360, 205, 30}, .tab = 22},
    ControlRow{.name = "StoreProgramButton", .kind = K::Button, .text = "Сохранение программы в МК-61.",
                .place = {250, 360, 190, 30}, .tab = 23},
    ControlRow{.name = "RegisterEditor", .kind = K::MultiLineBox, .place = {250, 40, 185, 225}, .tab = 24},
    ControlRow{.name = "FetchProgramButton", .kind = K::PictureButton, .place = {420, 10, 26, 26}, .tab = 28,
                .tool_tip = "Копирование программы с модуля МК-61 в окно редактирования."},
    ControlRow{.name = "EditorTitleLabel", .kind = K::Label,
                .text = "Редактор.      Модуль МК-61. Программа шагов:", .place = {455, 15, 245, 15}},
    // Its text is the built-in program text, which the window puts in.
    ControlRow{.name = "ProgramEditor", .kind = K::MultiLineBox, .place = {445, 40, 195, 315}, .tab = 25},
    ControlRow{.name = "ListingBox", .kind = K::ListBox, .place = {645, 40, 140, 315}, .tab = 27},
    ControlRow{.name = "StatusLabel", .kind = K::Label, .text = "-", .place = {703, 13, 80, 20}, .font = k10,
                .centred = true},
    ControlRow{.name = "BannerLabel", .kind = K::Label, .place = {640, 360, 90, 30}, .font = k22BannerRed,
                .centred = true},
    ControlRow{.name = "NumbersCheck", .kind = K::CheckBox, .text = "N.", .place = {455, 365, 30, 20}, .tab = 19,
                .checked = true},
    ControlRow{.name = "CodesCheck", .kind = K::CheckBox, .text = "HEX", .place = {495, 365, 40, 20}, .tab = 20,
                .checked = true},
    ControlRow{.name = "MnemonicsCheck", .kind = K::CheckBox, .text = "Команды.", .place = {545, 365, 65, 20},
                .tab = 21, .checked = true},
    ControlRow{.name = "CopyButton", .kind = K::Button, .text = "Copy", .place = {745, 360, 40, 30}, .tab = 29},
};

}  // namespace

std::span<const ControlRow> main_window_controls() { return kControls; }

}  // namespace mk61x::ui
