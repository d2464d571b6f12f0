#include "set_up_words.h"

// The mark Qt's lupdate collects a text by; the window translates the words when it shows them.
// This library knows no Qt, so the mark is defined here as the text alone.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace misere {

const char* RefusalWords(SetUpRefusal refusal) {
  switch (refusal) {
    case SetUpRefusal::HeapCount:
      return QT_TRANSLATE_NOOP("misere", "山の個数は１～７");
    case SetUpRefusal::HeapSize:
      return QT_TRANSLATE_NOOP("misere", "山の大きさは０～１９９");
    case SetUpRefusal::NotANumber:
      return QT_TRANSLATE_NOOP("misere", "'%1' は整数ではありません");
    case SetUpRefusal::AllHeapsEmpty:
      return QT_TRANSLATE_NOOP("misere", "山がすべて０です");
    case SetUpRefusal::EmptySet:
      break;
  }
  return QT_TRANSLATE_NOOP("misere", "取れる数がありません");
}

}  // namespace misere
