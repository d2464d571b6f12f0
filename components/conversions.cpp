/*
 * Converts text to an int, or throws EConvertError with a translated message quoting the rejected
 * text.
 */
#include "conversions.h"

#include "exception.h"
#include "integer_text.h"
#include "translation.h"

int StrToInt(const QString& text) {
  // The view borrows text's UTF-16 buffer without copying, so text must outlive it.
  const std::u16string_view characters(reinterpret_cast<const char16_t*>(text.utf16()),
                                       static_cast<std::size_t>(text.size()));
  if (const auto value = ParseInteger(characters)) return *value;
  throw EConvertError(Tr(QT_TRANSLATE_NOOP("misere", "'%1' は整数ではありません")).arg(text));
}
