local Account = {}
Account.__index = Account
function Account.new() return setmetatable({total = 0}, Account) end
function Account:deposit(amount) self.total = self.total + amount end
function Account:balance() return self.total end

local sum = 0
for _ = 1, arg[1] * 6000 do
  local a = Account.new()
  for k = 1, 10 do a:deposit(k) end
  sum = (sum + a:balance()) % 1000003
end
print(sum)
