-- Signed in the package, so that the host's opening of signed files is used on every launch.
return {
  text = "欢迎来玩",
  seconds = 1.5,
}
