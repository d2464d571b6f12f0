#include "conversions.h"

#include <QTest>

#include "exception.h"
#include "integer_cases.h"
#include "test_classes.h"

class Conversions : public QObject {
  Q_OBJECT
 private slots:
  // StrToInt gives the table's value, or raises EConvertError whose message quotes the text as
  // typed, blanks and all.
  void strToIntReadsOrNamesTheText() {
    for (const IntegerCase& c : kIntegerCases) {
      const QString text = QString::fromUtf16(c.Text.data(), static_cast<qsizetype>(c.Text.size()));
      const QByteArray row = ("'" + text + "'").toUtf8();
      if (c.Value) {
        int value = 0;
        try {
          value = StrToInt(text);
        } catch (const EConvertError&) {
          QFAIL((row + " raised EConvertError").constData());
        }
        QVERIFY2(value == *c.Value, row.constData());
      } else {
        try {
          StrToInt(text);
          QFAIL((row + " gave a value").constData());
        } catch (const EConvertError& error) {
          QCOMPARE(error.Message(), u'\'' + text + QStringLiteral("' は整数ではありません"));
          QCOMPARE(QString::fromUtf8(error.what()), error.Message());
        }
      }
    }
  }
};

REGISTER_TEST_CLASS(Conversions);
#include "conversions_test.moc"
