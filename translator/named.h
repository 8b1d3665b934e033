// Components are made with their form name as objectName.
#pragma once

#include <QString>
#include <utility>

namespace zendra {

template <typename T, typename... Args>
T* Named(const char* Name, Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  object->setObjectName(QString::fromLatin1(Name));
  return object;
}

}  // namespace zendra
