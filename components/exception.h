#pragma once

#include <QString>
#include <exception>

// The error raised by event handlers and by the conversions; its message is what the error box
// shows.
class Exception : public std::exception {
 public:
  explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
  const QString& Message() const { return message_; }
  const char* what() const noexcept override { return utf8_.constData(); }

 private:
  QString message_;
  QByteArray utf8_;
};

// Raised when text does not convert to the requested type.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};
