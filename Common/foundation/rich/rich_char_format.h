// What a pane's character formats carry beyond Qt's own properties: the
// character set of the run's font (as RTF names it with \fcharset) and a
// vertical offset of the characters from the baseline.
#pragma once

#include <QTextCharFormat>
#include <optional>

namespace zendra {

inline constexpr int kCharsetProperty = QTextFormat::UserProperty + 1;
// Half points, positive raised (RTF \up), negative lowered (\dn).
inline constexpr int kVerticalOffsetProperty = QTextFormat::UserProperty + 2;
// Set (true) on the characters of a source word the translator marks as
// unknown: the mark's style and colour are no format of the text, though a
// text may have the same ones of its own.
inline constexpr int kUnknownWordMarkProperty = QTextFormat::UserProperty + 3;

// The font character set of a format, none when it has none.
std::optional<int> CharsetOfFormat(const QTextCharFormat& format);
void SetFormatCharset(QTextCharFormat& format, int charset);

int VerticalOffsetOfFormat(const QTextCharFormat& format);
// Stores the offset and shows it through Qt's baseline offset, which is a
// percentage of the font height: fontPointSize is the size the offset is
// measured against (the format's own when it has one).
void SetFormatVerticalOffset(QTextCharFormat& format, int halfPoints, double fontPointSize);

// The first family a format names, empty when it names none.
QString FontFamilyOfFormat(const QTextCharFormat& format);

}  // namespace zendra
