#pragma once
// The program's exception classes. Every error the program reports is an Exception whose Message
// is the text the user sees; what() gives the same text in UTF-8 for logs and test output.
#include <exception>
#include <string>

#include "framework/core/Types.h"

class Exception : public std::exception {
public:
  explicit Exception(String message) : Message(std::move(message)) {}
  const char* what() const noexcept override;

  String Message;

private:
  mutable std::string Utf8;
};

// Stream failures: opening and creating files, short reads and writes, bad positions.
class EStreamError : public Exception { using Exception::Exception; };
class EFOpenError : public EStreamError { using EStreamError::EStreamError; };
class EFCreateError : public EStreamError { using EStreamError::EStreamError; };
class EReadError : public EStreamError { using EStreamError::EStreamError; };
class EWriteError : public EStreamError { using EStreamError::EStreamError; };

// Text that does not convert to the requested type, and malformed Format calls.
class EConvertError : public Exception { using Exception::Exception; };

// A list index out of range.
class EListError : public Exception { using Exception::Exception; };
