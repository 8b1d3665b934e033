// The interface texts of the main window: one table of the components and
// their text numbers, walked by TfrmMain::ApplyInterfaceTexts.
//
// A caption goes to a QAction's text, a QMenu's title, a label's or a
// button's text, or a file dialog's title; a hint to the tool tip and the
// status tip. A row marked CaptionHint also takes its caption, without the
// accelerator marks, as its hint.
#pragma once

#include <QString>
#include <span>
#include <string_view>

#include "configuration/setting_values.h"
#include "foundation/lang_types.h"

class QObject;

namespace zendra {

class TfrmMain;

enum class TCaptionUse : std::uint8_t { Caption, CaptionHint, Hint };
// The language a text is taken in: the interface language, or the native or
// foreign language of the product whatever the interface language.
enum class TCaptionLang : std::uint8_t { Interface, Native, Foreign };

struct TCaptionRow {
  std::string_view Component;
  int Text;
  TCaptionUse Use = TCaptionUse::Caption;
  TCaptionLang Lang = TCaptionLang::Interface;
};

// An item whose caption names what its next click does: TextOff while the
// setting is off, TextOn while it is on.
struct TToggleCaptionRow {
  std::string_view Component;
  int TextOff;
  int TextOn;
  bool TSettingValues::*Setting;
};

std::span<const TCaptionRow> MainCaptionRows();
// The language a row's text is taken in now.
TLangIndex CaptionLanguage(TCaptionLang Lang);
std::span<const TToggleCaptionRow> MainToggleCaptionRows();

// The text shown by a component, as the table sets it; empty for other kinds.
QString ComponentCaption(const QObject* Component);
QString ComponentHint(const QObject* Component);
void SetComponentCaption(QObject* Component, const QString& Text);
void SetComponentHint(QObject* Component, const QString& Text);
// The caption without accelerator marks: "&&" stays one '&'.
QString WithoutAccelerators(const QString& Caption);

// Text on a component as Use says; a null component is passed over.
void ApplyCaption(QObject* Component, const QString& Text, TCaptionUse Use);
// Every row's text, in its language now, on its component of Form.
void ApplyCaptionRows(const QObject& Form, std::span<const TCaptionRow> Rows);

// The toggle row of that component, captioned by its setting now.
void ApplyToggleCaption(TfrmMain& Window, std::string_view Component);
// Flips the setting of that component's toggle row and captions it; the
// setting's new value (false for a component without a row).
bool ToggleSetting(TfrmMain& Window, std::string_view Component);

}  // namespace zendra
